// The walk of a page's notices over its acts: for each act of the page's own list, `show()`
// puts up the notices, every notice of the page's list is waited for, the act is raised with
// what it carries (`carried[act]`, none by default), and every notice must go.
function each_act_takes_the_notices(test, page, show, carried) {
    var keeper = page.act_notices
    test.verify(keeper && keeper.acts.length > 0, "the page names its acts")
    test.verify(keeper.notices.length > 0, "the page names its notices")
    var noticed = function (name) {
        var notice = test.findChild(page, name)
        test.verify(notice, name)
        return notice
    }
    for (var a = 0; a < keeper.acts.length; ++a) {
        var act = keeper.acts[a]
        show()
        for (var n = 0; n < keeper.notices.length; ++n) {
            var shown = noticed(keeper.notices[n])
            test.tryVerify(function () { return shown.visible }, 5000, shown.objectName + " shown before " + act)
        }
        page[act].apply(page, (carried || {})[act] || [])
        for (var m = 0; m < keeper.notices.length; ++m) {
            var gone = noticed(keeper.notices[m])
            test.tryVerify(function () { return !gone.visible }, 5000, gone.objectName + " goes with " + act)
        }
    }
}
