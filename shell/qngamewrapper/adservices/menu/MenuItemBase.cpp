/*
 * Builds the look of a menu item from its element's attributes. The constructor makes one kind of
 * content, applies scale and alpha, then sets the plain look through the same method that hovering
 * uses. That method works out text colour and shadows from the element each time, so nothing of
 * the earlier look carries over.
 */
#include "shell/qngamewrapper/adservices/menu/MenuItemBase.h"

#include "runtime/display/BitmapView.h"
#include "runtime/graphics/ShadowMarkup.h"

namespace shell {

using namespace runtime;

MenuItemBase::MenuItemBase(const MenuResources& resources, Xml item) : element(std::move(item)) {
    const std::string medium = element.attribute("medium");
    const Size size{element.number("width"), element.number("height")};
    // A "rect" is drawn transparent, which gives the item an extent with nothing to see. An
    // unknown medium draws nothing.
    if (medium == "text")
        buildText(resources.fonts, size);
    else if (medium == "bitmap")
        add<BitmapView>(resources.assets.getBitmapData(element.attribute("source")));
    else if (medium == "rect")
        graphics.drawRect(Rect::of(size), TRANSPARENT);
    else if (medium == "rectFilled")
        graphics.drawRect(Rect::of(size), Color{toColor(element.attribute("color"))});

    scaleX = element.number("scaleX", 1);
    scaleY = element.number("scaleY", 1);
    alpha = element.number("alpha", 1);
    // This must follow the content, since the text field gets its colour here and not in
    // buildText.
    showHovered(false);
}

void MenuItemBase::buildText(const Fonts& fonts, Size size) {
    TextFormat format{.size = element.number("fontsize", 10),
                      .bold = element.flag("bold"),
                      .align = textAlignNamed(element.attribute("align")),
                      .leading = element.number("leading")};
    // Whatever `font` says.
    if (element.attribute("embedFont") != "false")
        format.font = "Cooper Black";

    // A backslash followed by the letter n in the attribute becomes a line break.
    textField = add<TextField>(fonts, format,
                               replaceAll(element.attribute("text", "default text"), "\\n", "\n"));
    textField->setWordWrap(true);
    textField->setSize(size);
    // The text height depends on the wrapping and width set above. Text 20 high in a box of 40
    // gets y = 9.
    textField->y = (size.height - textField->textHeight()) / 2 - 1;
    mouseChildren = textField->selectable = element.flag("selectable");
}

void MenuItemBase::showHovered(bool hovered) {
    if (textField)
        textField->setColor(toColor(hovered ? element.attribute("rollover", "0xFF0000")
                                            : element.attribute("color")));
    std::vector<Filter> shown;
    // Values are layered: the plain shadow, then the filter's own, then those of its "rollover"
    // child while hovered. Filters of other types are skipped.
    for (const Xml& filter : element.children("filter"))
        if (filter.attribute("type") == "dropShadow")
            shown.emplace_back(overridden(overridden(PLAIN_SHADOW, filter),
                                          hovered ? filter.child("rollover") : Xml()));
    filters = std::move(shown);
}

} // namespace shell
