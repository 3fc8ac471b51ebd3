#include "fuzz/FuzzApp.h"
#include "fuzz/Targets.h"
#include "runtime/base/Error.h"
#include "runtime/web/WebView.h"

namespace fuzz {

using namespace runtime;
using enum FuzzApp::Failures;

namespace {

void use(FuzzApp& app, const DisplayModule& module, const DisplayModule::Asset& asset) {
    if (const auto* picture = std::get_if<PicturePtr>(&asset))
        (*picture)->bitmap();
    else if (const auto* sound = std::get_if<SoundPtr>(&asset))
        app.services.audio.play(app.scope, *sound).detach();
    else if (const auto* clip = std::get_if<DisplayModule::ClipSource>(&asset))
        app.stage.addChild(module.createClip(*clip, app.scope, app.services.fonts));
    else if (const auto* font = std::get_if<DisplayModule::Font>(&asset))
        app.services.fonts.add(font->bytes);
}

} // namespace

/// An archive, or an index and its files. It is played as the picker, and its assets are used.
void displayModule(std::string_view input) {
    const std::string address = "http://web.example/module.dat";
    const Site site(input, "module.dat");
    DisplayModulePtr module;
    try {
        // As the app's own, so that its fonts are parsed too.
        module = DisplayModule::read(site.at(address).value_or(""), DisplayModule::Origin::local);
    } catch (const Error&) {
        return;
    }

    FuzzApp app(AreFindings, site);
    app.platform.speakers.present = true;
    app.services.settings.set("pickerModule", address);
    app.start(descriptorWith("mod=multi"));
    try {
        for (const DisplayModule::Asset& asset : module->assetDataArray())
            use(app, *module, asset);
    } catch (const Error&) {
        // A picture is found to be damaged only when it is decoded.
    }
    app.pass(100);
    app.pressButtons(4);
}

/// A web page with its style sheets and pictures, shown, scrolled and clicked.
void page(std::string_view input) {
    FuzzApp app(AreFindings, Site(input, "page.html"));
    WebView view(app.scope, app.services.http, app.services.fonts, {0, 0, 400, 300});
    view.load("http://web.example/page.html");
    app.settle();
    view.show(app.stage);
    app.pass();
    app.moveTo({30, 20});
    app.send(windowEvent::Wheel{1});
    view.setViewport({10, 10, 150, 400});
    app.pass();
    app.click({30, 20});
    app.settle();
}

} // namespace fuzz
