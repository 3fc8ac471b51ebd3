#pragma once

#include "runtime/modules/LoaderView.h"
#include "shell/core/Environment.h"

namespace shell {

/// A partner's button in the top-left corner of the stage. It starts off the stage.
class PartnerButton {
public:
    PartnerButton(Environment& env, std::function<void()> onClick);
    PartnerButton(const PartnerButton&) = delete;
    PartnerButton& operator=(const PartnerButton&) = delete;
    ~PartnerButton() { takeOffStage(); }

    /// An installed picture of double density. If it cannot be loaded, the button shows nothing.
    void load(std::string_view file) { view->load(file, 2); }
    void setVisible(bool visible) { view->visible = visible; }
    void putOnTop() { stage.addChild(view); }
    void takeOffStage() { view->removeFromParent(); }

private:
    runtime::Stage& stage;
    std::shared_ptr<runtime::LoaderView> view;
};

} // namespace shell
