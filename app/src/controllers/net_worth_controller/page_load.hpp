#pragma once

#include "controllers/net_worth_controller/page_state.hpp"
#include "main_window.hpp"

// The net-worth page's load: the figures per currency, the asset and liability lists and the
// cards read and shown, with the owners and the loan forms' choices that follow them.
namespace quillmoor::app::controllers::net_worth_controller {

class PageLoad : public PagePart {
public:
    using PagePart::PagePart;

    // Loads the page; asked for while a load runs, it runs once after that one. The open
    // asset follows the reload, and one that is gone closes the editor.
    void load() const;
    // The page's rows and the linked-asset choices composed again from the last load in the
    // window's language; the status line, the choices and the editor's fields stay.
    void reword_page(MainWindow& window) const;

private:
    void start_load() const;
};

}  // namespace quillmoor::app::controllers::net_worth_controller
