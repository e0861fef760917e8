/*
 * Holds the two tables that tie a weapon index to weaponChoose fields, one for weapon objects and
 * one for projectile pools. Entries are pointers to members, not objects, so weaponChoose applies
 * them to itself with this->* and the tables hold nothing of a particular scene. It walks them
 * when it activates weapons, sorts projectiles into pools and clears the unused pools.
 */
#include "match/weapon_index.h"

namespace rc::weapon_index {

using W = weaponChoose;

// Go by the index, not the field names: 8 uses the Boot fields while 11 uses Chaussure, and 9 uses
// Punch while Gauntlet1 and Gauntlet2 belong to 23. Within a side, objects are activated in the
// order listed. A row too many fails to compile, but a row too few leaves an empty one at the end.
const std::array<Row, kCount>& rows() {
    static const std::array<Row, kCount> table{{
        {1, "Sword", "Sword", {&W::Sword1}, {&W::Sword2}},
        {2, "Hammer", "Hammer", {&W::Marteau11, &W::Marteau1}, {&W::Marteau22, &W::Marteau2}},
        {3, "Grapnel", "grappin", {&W::Grappin1, &W::Grappin11}, {&W::Grappin2, &W::Grappin22}},
        {4, "Gun", "Gun", {&W::Shoot1}, {&W::Shoot2}},
        {5, "Scepter", "Baguette", {&W::Baguette11, &W::Baguette1}, {&W::Baguette22, &W::Baguette2}},
        {6, "Flail", "Yoyo", {&W::Yoyo1}, {&W::Yoyo2}},
        {7, "Bow", "Arc", {&W::Arc1}, {&W::Arc2}},
        {8, "Boomerang", "Boomerang", {&W::Boot1, &W::Boot11}, {&W::Boot2, &W::Boot22}},
        {9, "Gauntlet", "Gauntlet", {&W::Punch1, &W::Punch11}, {&W::Punch22, &W::Punch2}},
        {10, "Ice cream", "IceCream", {&W::IceCream1}, {&W::IceCream2}},
        {11, "Boot", "Boot", {&W::Chaussure1, &W::Chaussure11}, {&W::Chaussure2, &W::Chaussure22}},
        {12, "Dagger", "Knife", {&W::Knife1}, {&W::Knife2}},
        {13, "Guitar", "Guitarre", {&W::Guitare1}, {&W::Guitare2}},
        {14, "Katana", "katana", {&W::Katana1}, {&W::Katana2}},
        {15, "Bomb", "bomb", {&W::Bomb1}, {&W::Bomb2}},
        {16, "Portal Gun", "PortalGun", {&W::PortalGun1}, {&W::PortalGun2}},
        {17, "Sickle", "Faux", {&W::Faux1}, {&W::Faux2}},
        {18, "Circular Saw", "SCi", {&W::Scie1, &W::Scie11}, {&W::Scie2, &W::Scie22}},
        {19, "Axe", "Hache", {&W::Hache1}, {&W::Hache2}},
        {20, "Lance", "Lance", {&W::Lance1}, {&W::Lance2}},
        {21, "Sniper", "Sniper", {&W::Sniper1}, {&W::Sniper2}},
        {22, "Shield", "Bouclier", {&W::Bouclier1}, {&W::Bouclier2}},
        {23, "Infinity Gauntlet", "InfinityGauntlet", {&W::Gauntlet1}, {&W::Gauntlet2}},
        {24, "Spear", "Lancier", {&W::Spear11, &W::Spear1}, {&W::Spear22, &W::Spear2}},
        {25,
         "Lightsaber",
         "lightsab",
         {&W::Lightsaber1, &W::Lightsaber11},
         {&W::Lightsaber2, &W::Lightsaber22}},
        {26, "Bazooka", "Bazouka", {&W::Bazouka1}, {&W::Bazouka2}},
        {27, "Pickaxe", "Pioche", {&W::Pioche11, &W::Pioche1}, {&W::Pioche22, &W::Pioche2}},
        {28, "Shuriken", "Shuriken", {&W::Shuriken1}, {&W::Shuriken2}},
        {29, "Iron Hand", "IronHand", {&W::IronHand1}, {&W::IronHand2}},
        {30, "PaintBrush", "Pinceau", {&W::Pinceau11, &W::Pinceau1}, {&W::Pinceau22, &W::Pinceau2}},
    }};
    return table;
}

// A weapon without a row here has no pool to fill or clear. The left side's pool comes first in a
// row. The order of the rows does not matter, as they are matched by index or by member address.
const std::vector<PoolRow>& pools() {
    static const std::vector<PoolRow> table{
        {7, &W::FlecheBLeu, &W::FlecheRouge},          {15, &W::BombBleu, &W::BombRouge},
        {27, &W::PiocheBleu, &W::PiocheRouge},         {16, &W::PortalBleu, &W::PortalRouge},
        {25, &W::LightSaberBleu, &W::LightSaberRouge}, {30, &W::EncreBleu, &W::EncreRouge},
    };
    return table;
}

}  // namespace rc::weapon_index
