import QtQuick
import QtTest
import Quillmoor

TestCase {
    name: "Module"

    function test_root_component_loads() {
        const component = Qt.createComponent("qrc:/qt/qml/Quillmoor/main_window/MainWindowRoot.qml")
        compare(component.status, Component.Ready, component.errorString())
    }
}
