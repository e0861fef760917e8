#pragma once
// An information label: prints the device's language or region once, as `numAffichage` asks.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/render/text_label.h"

namespace rc {

class framePers final : public Behaviour {
    RC_CLASS(framePers)
  public:
    float avgFrameRate = 0;
    Handle<TextLabel> TextFps;
    std::string DevideIde;
    int numAffichage = 0;  // 0 language, 1 "English", 2 region name, 3 and 4 region codes
    RC_FIELDS(avgFrameRate, TextFps, DevideIde, numAffichage)

    void start() override;
};

}  // namespace rc
