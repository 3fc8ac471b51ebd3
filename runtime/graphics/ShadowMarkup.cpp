/*
 * Lays the attributes of an XML element over a given shadow, passing each present number as the
 * fallback, so that an absent attribute changes nothing.
 */
#include "runtime/graphics/ShadowMarkup.h"

#include "runtime/base/Conversions.h"

namespace runtime {

DropShadow overridden(DropShadow shadow, const Xml& element) {
    shadow.distance = element.number("distance", shadow.distance);
    shadow.angle = element.number("angle", shadow.angle);
    shadow.color.alpha = element.number("alpha", shadow.color.alpha);
    shadow.blurX = element.number("blurX", shadow.blurX);
    shadow.blurY = element.number("blurY", shadow.blurY);
    shadow.strength = element.number("strength", shadow.strength);
    shadow.quality = toInt(element.number("quality", shadow.quality));
    // Read only when present, as no fallback is passed. Colour and alpha are set separately, so an
    // element may give either alone.
    if (element.has("color"))
        shadow.color.rgb = toColor(element.attribute("color"));
    if (element.has("inner"))
        shadow.inner = element.flag("inner");
    if (element.has("knockout"))
        shadow.knockout = element.flag("knockout");
    return shadow;
}

} // namespace runtime
