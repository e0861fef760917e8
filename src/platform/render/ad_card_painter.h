#pragma once
// The house advert card over everything else: a dimmed game, a panel with the tip, the countdown and,
// once it may be closed, the close button. Tells the advert services the card was seen.
namespace rc {

class World;
class Painter;

void drawAdCard(World& world, Painter& painter);

}  // namespace rc
