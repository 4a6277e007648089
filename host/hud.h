// Act one's HUD, three rows of text in the bottom corners: the timer at the
// left, the title and the scene name at the right. The director draws them
// (the build writes this table into the scene text) and the host confines
// the HUD's own pass to their boxes.
#pragma once

struct HudRow {
    float right;    // x is counted from this fraction of the width
    float x;        // pixels from there to the row's anchor
    float anchor;   // 0: the row begins at x; 1: it ends there
    float y;        // bottom edge, pixels
    int slots;      // cells, the longest text it holds
};
inline constexpr float hud_cell_width = 10.0f, hud_cell_height = 12.0f;
inline constexpr HudRow hud_rows[] = {
    {0.0f, 14.0f, 0.0f, 14.0f, 4},     // the timer, "12.3" (HUD_TIMER in the director)
    {1.0f, -14.0f, 1.0f, 14.0f, 15},   // the title (HUD_TITLE)
    {1.0f, -14.0f, 1.0f, 30.0f, 10},   // the scene name (HUD_NAME)
};
// The band of rows the HUD lies in, pixels from the bottom edge.
inline constexpr float hud_band_low = [] {
    float y = hud_rows[0].y;
    for (const HudRow& r : hud_rows) y = r.y < y ? r.y : y;
    return y;
}();
inline constexpr float hud_band_high = [] {
    float y = 0.0f;
    for (const HudRow& r : hud_rows) y = r.y + hud_cell_height > y ? r.y + hud_cell_height : y;
    return y;
}();
