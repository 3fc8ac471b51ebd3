#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/loop/Tweens.h"

namespace runtime {

enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };

/// Tweens a property without keeping the object alive. Once the object is gone the tween moves
/// nothing and does not complete, so it is safe to detach one whose completion uses the object.
Handle animate(Scope& scope, DisplayObject& object, Property property, Tween tween);

void stopAnimating(Scope& scope, const DisplayObject& object);

} // namespace runtime
