#include <gtest/gtest.h>

#include <QtCore/qbytearray.h>
#include <QtGui/qguiapplication.h>

#include <memory>

namespace {

// Every test of this executable runs under one QGuiApplication, made before the first
// test and destroyed after the last. Qt allows one application object per process: a
// suite that made (and deleted) its own core application left the window tests with a
// process whose accessibility and platform state no longer worked.
class GuiApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[20] = "quillmoor-app-tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

// Registered before main() runs, as GoogleTest's own main requires.
[[maybe_unused]] ::testing::Environment* const gui_application =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

}  // namespace
