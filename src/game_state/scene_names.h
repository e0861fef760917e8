#pragma once
// The scene's shared object names and the collision layers, in one place: behaviours look these up by
// name, and content uses the same numbers.
namespace rc {

namespace scene_names {
inline constexpr const char* kGameManager = "GameManager";
inline constexpr const char* kSoundEffect = "SoundEffect";
inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kLeftFighter = "Perso";
inline constexpr const char* kRightFighter = "Perso 2";
inline constexpr const char* kLeftHead = "Tete";
inline constexpr const char* kRightHead = "Tete (3)";
inline constexpr const char* kRightSteering = "bout2";  // the right fighter's hand, with its PlayerDirection
inline constexpr const char* kEndMessage = "EndMessage";
}  // namespace scene_names

namespace layers {
inline constexpr int kLeftBody = 8;
inline constexpr int kLeftWeapon = 9;
inline constexpr int kRightBody = 11;
inline constexpr int kRightWeapon = 12;
inline constexpr int kGround = 10;
inline constexpr int kAnchorSurface = 16;  // ground that grapnels and lasers take hold of
inline constexpr int kLeftPower = 18;      // a left weapon during its power
inline constexpr int kRightPower = 19;     // a right weapon during its power
inline constexpr int kGhost = 20;          // intangible parts: the ghostly holder
}  // namespace layers

}  // namespace rc
