/*
 * Turns the frame's touches into pointer events on UI objects. A touch that begins is raycast to
 * an object with handlers, and the press is remembered by finger id; later phases go to that
 * object without another raycast, until the end removes the press. Handlers can change the scene
 * while they run, so targets are looked up again from the stored press rather than trusted across
 * calls.
 */
#include "platform/input/ui_event_system.h"

#include "platform/core/world.h"
#include "platform/input/modal_scope.h"
#include "platform/input/pointer_handler.h"
#include "platform/render/canvas.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_input_field.h"

namespace rc {

namespace {

std::vector<PointerHandler*> handlersOn(GameObject& o) {
    std::vector<PointerHandler*> out;
    for (auto& c : o.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
    return out;
}

// Handlers may deactivate or destroy things as they run; look each one up again before calling it.
template <class F>
void deliver(GameObject& target, F&& call) {
    for (PointerHandler* h : handlersOn(target)) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->isActiveAndEnabled()) call(*h);
    }
}

}  // namespace

UiEventSystem::Hit UiEventSystem::raycast(World& world, Vec2 p, Vec2 screen) {
    collectUi(world, screen, nodes_);
    // Walks from the back of the list, so the last matching node counts as topmost.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->image || !it->image->raycastTarget || !it->rect.contains(p)) continue;
        if (!ModalScope::admits(world, *it->object)) return {};  // under a dialog: nothing answers
        Hit hit;
        hit.image = it->object;
        hit.canvas = it->canvas;
        // An image without handlers passes the press to its nearest ancestor that has some, so a
        // press on an icon inside a button reaches the button. The climb ends at the canvas, whose
        // own handlers are still tried.
        for (GameObject* o = it->object; o; o = o->parent()) {
            if (!handlersOn(*o).empty()) {
                hit.target = o;
                break;
            }
            if (o->get<Canvas>()) break;
        }
        return hit;  // the topmost image blocks what lies under it, handled or not
    }
    return {};
}

GameObject* UiEventSystem::pressed(int finger) const {
    auto it = presses_.find(finger);
    return it == presses_.end() ? nullptr : it->second.target.get();
}

void UiEventSystem::process(World& world, const std::vector<Touch>& touches, Vec2 screen, Input& input) {
    for (const Touch& t : touches) {
        auto it = presses_.find(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            // A new press replaces one that never got its end; the old target receives no up.
            if (it != presses_.end()) presses_.erase(it);
            Hit hit = raycast(world, t.position, screen);
            // A press anywhere but on the field being edited ends the editing.
            if (UIInputField* f = input.textFocus(); f && (!hit.target || &f->gameObject() != hit.target))
                input.setTextFocus(nullptr);
            // No press is stored, so the rest of this finger's touches are skipped, even if it
            // slides onto a handler.
            if (!hit.target) continue;
            Press p{hit.target, t.position, t.position, hit.canvas ? hit.canvas->eventCamera() : nullptr};
            presses_[t.fingerId] = p;
            PointerEvent e{t.fingerId, t.position, {}, t.position, p.camera.get(), hit.target};
            deliver(*hit.target, [&](PointerHandler& h) { h.onPointerDown(e); });
            continue;
        }
        if (it == presses_.end()) continue;
        Press& p = it->second;
        GameObject* target = p.target.get();
        // The target has gone since the press, so the press is dropped without an up.
        if (!target) {
            presses_.erase(it);
            continue;
        }
        // The delta counts from the last drag: down at x 100, drag to 110 and up at 115 give 10,
        // then 5.
        PointerEvent e{t.fingerId, t.position, t.position - p.last, p.pressPosition, p.camera.get(), target};
        if (t.phase == TouchPhase::Moved) {
            p.last = t.position;
            deliver(*target, [&](PointerHandler& h) { h.onDrag(e); });
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Press done = p;
            // Copied and erased before the handlers run, so they no longer see this finger as
            // pressing and the map may change under them.
            presses_.erase(it);
            deliver(*target, [&](PointerHandler& h) { h.onPointerUp(e); });
            // Checked after the up, whose handlers may have destroyed or covered the target. Only
            // the object under the release counts, not the path, so dragging off and back still
            // clicks; a canceled touch never does.
            if (t.phase == TouchPhase::Ended && done.target.get() &&
                raycast(world, t.position, screen).target == done.target.get())
                deliver(*target, [&](PointerHandler& h) { h.onPointerClick(e); });
        }
    }
}

}  // namespace rc
