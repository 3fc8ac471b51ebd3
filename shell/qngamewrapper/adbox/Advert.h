#pragma once

#include "shell/apis/QNGameDataAPI.h"
#include "shell/stores/AppContext.h"

namespace shell {

/// One entry of an advert feed: a picture that opens a link. It stays empty if the picture fails.
class Advert : public runtime::Sprite {
public:
    Advert(const runtime::Xml& entry, Environment& env, const AppContext& context,
           const QNGameDataAPI& gameData);
};

} // namespace shell
