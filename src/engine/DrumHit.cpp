/*
 * Grows a ring from each hit and hides it past its last scale, ticking only while a ring shows.
 */
#include "engine/DrumHit.h"

void DrumHit::ShowDrumHit(QVector2D point) {
    Node& ring = std::exchange(turn, !turn) ? *drumHit1 : *drumHit2;
    ring.SetPosition(point);
    ring.SetLocalScale(defaultScale);
    ring.SetActive(true);
    SetTicking(true);
}

void DrumHit::OnStep() {
    for (Node* ring : {drumHit1, drumHit2}) {
        if (!ring->ActiveSelf())
            continue;
        ring->SetLocalScale(ring->LocalScale() + animateSpeed * GameClock::stepTime);
        // From 0.3 to 1.2 at 3.5 a second, a ring lasts about 0.26 seconds.
        ring->SetActive(ring->LocalScale() <= lastScale);
    }
    SetTicking(drumHit1->ActiveSelf() || drumHit2->ActiveSelf());
}
