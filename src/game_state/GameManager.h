#pragma once
// The one persistent game-state record: the menu's choices, the round and victory counters, the
// scene-change countdowns, the accessory unlock mask and the consent flags. It lives on the object
// "GameManager" of the home scene; the first one survives every scene change, later copies remove
// themselves. Other behaviours find it by that name and read its fields.
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace rc {

class GameManager final : public Behaviour {
    RC_CLASS(GameManager)
  public:
    static Handle<GameManager> instance;

    bool isEditor = false;
    int nombreParty = 0;
    int GaucheVictory = 0;
    int DroiteVictory = 0;
    bool Outline1 = false;
    bool Outline2 = false;
    Handle<GameObject> home;
    Handle<GameObject> sound;
    Handle<GameObject> SoundStop;
    Handle<Canvas> screen;
    float Volume = 1;
    float VolumeMax = 1;
    Handle<Camera> CameNewScene;
    Color skinColor = Color::white();
    Color skinColor2 = Color::white();
    int player1Skin = 0;
    int player2Skin = 0;
    Handle<GameObject> Skin1;
    Handle<GameObject> Skin2;
    int weaponB = 0;
    int weaponR = 0;
    int AccesorieB = 0;
    int AccesorieR = 0;
    Handle<TextLabel> WeaponBlueText;
    Handle<TextLabel> WeaponRedText;
    bool Changeweapon = false;
    bool OnePlayer = false;
    bool Survival = false;
    Handle<GameObject> SwordB, YoyoB, HammerB, GrappinB, GunB, ScepterB, ArcB, BootB, PunchB, GlaceB,
        ChaussureB, KnifeB, GuitarreB, KatanaB, BombB;
    Handle<GameObject> SwordR, YoyoR, HammerR, GrappinR, GunR, ScepterR, ArcR, BootR, PunchR, GlaceR,
        ChaussureR, KnifeR, GuitarreR, KatanaR, BombR;
    int TransitionTimerHome = 0;
    int TransitionTimerFight = 0;
    bool HealthBar = false;
    Handle<SpriteRenderer> Coeur1;
    Handle<GameObject> TeteB, chapeauB, EcharpeB, yeuxB, SpartanB, SamuraiB;
    Handle<GameObject> TeteR, chapeauR, EcharpeR, yeuxR, SpartanR, SamuraiR;
    bool CharCustomize = false;
    std::string player2Te;
    std::string AiLevelText;
    int map = 21;  // 21: a random arena
    bool TwoPlayerSurvival = false;
    bool LeftUser = false;
    int AiLevel = 0;
    float Experience = 0;
    float Constante = 0;
    int Level = 0;
    int SkinNumber = 0;
    int limitNumber = 0;
    float ScoreSurvival = 0;
    Handle<GameObject> SkinWinAffiche;
    Handle<AudioSource> source;
    Asset<AudioClip> wrongSound;
    Asset<AudioClip> successSound;
    Asset<AudioClip> clickSound;
    Asset<AudioClip> ButtonPress1;
    Asset<AudioClip> ButtonPress2;
    bool RandomSameWeapon = false;
    Handle<GameObject> PrivacyButton;
    bool IsEuropean = false;
    bool ActiveAd = false;
    bool initialiseAd = false;
    bool ResetMenuScreen = true;
    int indexads = 0;
    bool isRate = false;

    RC_FIELDS(isEditor, nombreParty, GaucheVictory, DroiteVictory, Outline1, Outline2, home, sound, SoundStop,
              screen, Volume, VolumeMax, CameNewScene, skinColor, skinColor2, player1Skin, player2Skin, Skin1,
              Skin2, weaponB, weaponR, AccesorieB, AccesorieR, WeaponBlueText, WeaponRedText, Changeweapon,
              OnePlayer, Survival, SwordB, YoyoB, HammerB, GrappinB, GunB, ScepterB, ArcB, BootB, PunchB,
              GlaceB, ChaussureB, KnifeB, GuitarreB, KatanaB, BombB, SwordR, YoyoR, HammerR, GrappinR, GunR,
              ScepterR, ArcR, BootR, PunchR, GlaceR, ChaussureR, KnifeR, GuitarreR, KatanaR, BombR,
              TransitionTimerHome, TransitionTimerFight, HealthBar, Coeur1, TeteB, chapeauB, EcharpeB, yeuxB,
              SpartanB, SamuraiB, TeteR, chapeauR, EcharpeR, yeuxR, SpartanR, SamuraiR, CharCustomize,
              player2Te, AiLevelText, map, TwoPlayerSurvival, LeftUser, AiLevel, Experience, Constante, Level,
              SkinNumber, limitNumber, ScoreSurvival, SkinWinAffiche, source, wrongSound, successSound,
              clickSound, ButtonPress1, ButtonPress2, RandomSameWeapon, PrivacyButton, IsEuropean, ActiveAd,
              initialiseAd, ResetMenuScreen, indexads, isRate)

    // The accessory unlock draw of a round end or the end of a survival run.
    void AddSkinRandom();
    // Hides the survival unlock notice (a delayed call).
    void desactivateSkin();
    // The advert-consent check of the live record's creation.
    void AffichageGdp();
    // Brings the privacy button back on the title screen once consent has been answered.
    void ActivatePrivacyButton();
    RC_METHODS(&GameManager::AddSkinRandom, &GameManager::desactivateSkin, &GameManager::AffichageGdp,
               &GameManager::ActivatePrivacyButton)

    // A new touch at a screen position (pixels, origin bottom left).
    void checkTouch(Vec3 pos);
    // What a touch on that object does (the name and tag table of the menu).
    void touched(GameObject& hit);

    void awake() override;
    void update() override;
    void fixedUpdate() override;

    // Menu sounds on `source` (the main camera's, fetched when first needed).
    void click(float volume);
    void press();
    // The main camera's source, always fetched again, for the sounds that do so.
    void playOnCamera(const Asset<AudioClip>& clip, float volume);

  private:
    void pointScreenAtMainCamera();
    bool duplicate_ = false;  // a later copy on its way out: it takes no part in the game
};

}  // namespace rc
