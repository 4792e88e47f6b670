#include "engine/AutomapView.h"

// Placeholder bodies; centring, scrolling and the three drawings are built here.
void AutomapView::CentreOnPlayer(const Level&, uint8_t) {}
void AutomapView::ProcessInput(const PlayerInput&, float, const Level&, uint32_t, uint8_t, const ViewArea&) {}
void AutomapView::DrawOriginal(IRenderer&, GraphicsArchive&, const Level&, uint16_t) const {}
void AutomapView::DrawIsometric(IsoAutomapDrawList&, GraphicsArchive&, const Level&, float) const {}
void AutomapView::DrawTopDown(TopDownAutomapDrawList&, GraphicsArchive&, const Level&, float, uint16_t,
                              uint16_t) const
{
}
