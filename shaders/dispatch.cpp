// The scene shader's parts that follow from the timeline: the constants
// after the version line, act one's dispatch and HUD names, the script's
// remap and dispatch, and the epilogue's entry point.
#include "assembly.h"
#include "hud.h"
#include "timeline.h"

#include <cstdio>
#include <set>

using namespace timeline;

// Writes GLSL source as strings, so that a program compiled for one stretch of the show keeps only
// the code its seconds need. Two functions walk the act-one table and the placed script rows and
// wrap what they emit in preprocessor conditions built by plays_condition. A third checks tables
// handed to it and returns the faults as text. The generators rely on rules that check enforces,
// such as a piece in the first row and HUD names of at most ten characters. Three clocks meet
// here: show seconds in the guards, seconds since the script began, and script time after the
// remap.
static std::string num(double v) {   // a GLSL float literal
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    std::string s = b;
    return s.find_first_of(".e") == std::string::npos ? s + ".0" : s;
}

// The condition that what plays from second a to b is in a program, by its
// length: most pieces play three seconds, which packs better than each
// end's own digits; and its guard.
static std::string plays_condition(double a, double b) {
    // The window is widened to whole seconds: the start is cut down and the end rounded up. From
    // 2.5 to 6.0 gives PLAYS_FOR(2, 4), and an end of 6.5 becomes 7. A fade that starts between
    // two seconds is therefore still in the program of the earlier one.
    int from = static_cast<int>(a), to = static_cast<int>(b + 0.999);
    return "PLAYS_FOR(" + std::to_string(from) + ", " + std::to_string(to - from) + ")";
}
// Only opens the block: the caller has to write the matching #endif. Blocks may nest, as the rows
// inside act_one_scene do.
std::string plays(double a, double b) { return "#if " + plays_condition(a, b) + "\n"; }

// s with every whole word w replaced by r.
static std::string replace_word(std::string s, const std::string& w, const std::string& r) {
    for (size_t i = s.find(w); i != std::string::npos; i = s.find(w, i)) {
        // Both neighbours must be outside an identifier, so replacing lt leaves a name such as
        // result alone.
        bool whole = (i == 0 || !ident_char(s[i - 1])) && (i + w.size() >= s.size() || !ident_char(s[i + w.size()]));
        if (whole) {
            s.replace(i, w.size(), r);
            // Steps over the inserted text, so a replacement that contains w is not replaced
            // again.
            i += r.size();
        } else {
            i += w.size();
        }
    }
    return s;
}

// Act one's scene i is on screen from its start (a second earlier when it
// fades in) to the start of the next piece's row.
static double scene_from(int i) { return scene_start(i) - (act_one[i].fades_in ? crossfade : 0.0f); }
static double scene_to(int i) {
    // Rows without a piece go on showing the one above, so they lengthen its window. After the
    // last piece j reaches act_one_scenes, so scene_start must accept that index as well.
    int j = i + 1;
    while (j < act_one_scenes && !act_one[j].piece) ++j;
    return scene_start(j);
}

std::string timeline_constants() {
    std::string s = "#define ACT_ONE_END " + std::to_string(act_one_end) + "\n";
    s += "#define SHOW_END " + std::to_string(quit_second) + "\n";
    s += "// Each act-one piece is kept by the programs of the seconds it is on screen.\n";
    for (int i = 0; i < act_one_scenes; ++i)
        if (act_one[i].piece)
            s += "#define PLAYS_" + upper(stem(act_one[i].piece)) + " " + plays_condition(scene_from(i), scene_to(i)) +
                 "\n";
    // The seconds in which a scene fades in: the only programs that blend two
    // scenes.
    std::string fades;
    // Each fade lies wholly before the start of its scene, from crossfade seconds earlier up to
    // that start. With no fades the macro becomes (0), which still works in an #if.
    for (int i = 0; i < act_one_scenes; ++i)
        if (act_one[i].piece && act_one[i].fades_in)
            fades += (fades.empty() ? "" : " || ") + plays_condition(scene_from(i), scene_start(i));
    s += "#define PLAYS_FADE (" + (fades.empty() ? std::string("0") : fades) + ")\n";
    // The table has one entry more than there are scenes. The extra one is act_one_end, so
    // SCENE_START[i + 1] is the end of scene i for the last scene too.
    s += "const float SCENE_START[" + std::to_string(act_one_scenes + 1) + "] = float[" +
         std::to_string(act_one_scenes + 1) + "](";
    for (int i = 0; i < act_one_scenes; ++i) s += num(scene_start(i)) + ", ";
    s += num(act_one_end) + ");\n";
    for (int i = 0; i < act_one_scenes; ++i)
        if (act_one[i].piece) s += "const int SCENE_" + upper(stem(act_one[i].piece)) + " = " + std::to_string(i) + ";\n";
    // One past the last scene's index: no test in act_one_scene matches it, so that function falls
    // through to its return of PAPER.
    s += "const int FLAT_PAPER = " + std::to_string(act_one_scenes) + ";   // the paper the last scenes fade into\n";
    s += "const float FADE = " + num(crossfade) + ";   // length of a crossfade\n";
    // Act one's HUD rows (host/hud.h), each a text row of the director's, drawn
    // into its colour hud in the colour txt.
    const char* names[] = {"HUD_TIMER", "HUD_TITLE", "HUD_NAME"};
    // The loop variable must stay a reference, because its address gives the row's index into
    // names. The order of names therefore has to follow hud_rows.
    for (const HudRow& r : hud_rows) {
        // With right at zero x is used as it is; otherwise it is an offset from R.x. The sign is
        // written apart from the number, so -12 becomes R.x - 12.0.
        std::string x = r.right == 0.0f ? num(r.x)
                        : "R.x" + std::string(r.x < 0 ? " - " : " + ") + num(r.x < 0 ? -r.x : r.x);
        s += "#define " + std::string(names[&r - hud_rows]) + "(S) TEXT_ROW(hud, S, fc, " + x + ", " + num(r.anchor) +
             ", " + num(r.y) + ", " + num(hud_cell_width) + ", " + num(hud_cell_height) + ", txt, 0.9)\n";
    }
    return s;
}

std::string timeline_dispatch() {
    // This condition stays open across both act_one_scene and hud_name and is closed after the
    // latter.
    std::string s = plays(0, act_one_end);
    s += "// The colour of scene idx at show time t. Called from one place only, so\n"
         "// that each scene is compiled once.\n"
         "vec3 act_one_scene(int idx, vec2 uv, vec2 fc, float t) {\n"
         "    float st = t - " + num(scene_time_zero) + ";\n";
    // One call for each row, kept by the programs of the row's seconds: a
    // program of one card holds only that card's lettering.
    const char* call = nullptr;
    for (int i = 0; i < act_one_scenes; ++i) {
        // A row without a piece keeps the call of the row above, though lt and dur below come from
        // its own start and end.
        if (act_one[i].piece) call = act_one[i].call;
        std::string from = num(scene_start(i)), to = num(scene_start(i + 1));
        // The parentheses keep the call's own arithmetic right. For a row from 3 to 6 seconds, lt
        // * 2.0 becomes (t - 3.0) * 2.0 and dur becomes (6.0 - 3.0).
        std::string c = replace_word(replace_word(call, "lt", "(t - " + from + ")"), "dur", "(" + to + " - " + from + ")");
        // The guard starts at scene_from, so a scene that fades in is already compiled while the
        // one before it is on screen. It ends with this row, not with the piece's last row as
        // scene_to would.
        s += plays(scene_from(i), scene_start(i + 1)) + "    if (idx == " + std::to_string(i) + ") return " +
             replace_word(c, "idx", std::to_string(i)) + ";\n#endif\n";
    }
    s += "    return PAPER;\n}\n\nint[10] hud_name(int cur) {\n";
    for (int i = 0; i < act_one_scenes; ++i) {
        // Neighbouring rows with the same HUD name share one return. The tests ask only for cur <=
        // last, so they must be written in rising order.
        int last = i;
        while (last + 1 < act_one_scenes && std::string(act_one[last + 1].hud) == act_one[i].hud) ++last;
        // Pads on the left to the ten entries of hud_name's result: a name of five letters gets
        // five spaces. A longer name would make the unsigned subtraction wrap, hence the length
        // check in timeline_faults.
        std::string name = std::string(10 - std::string(act_one[i].hud).size(), ' ') + act_one[i].hud;
        // Each name but the last is kept by the programs of its seconds only.
        s += last + 1 < act_one_scenes ? plays(scene_start(i), scene_start(last + 1)) + "    if (cur <= " +
                                             std::to_string(last) + ") return \"" + name + "\";\n#endif\n"
                                       : "    return \"" + name + "\";\n";
        i = last;
    }
    s += "}\n#endif\n\n";

    s += plays(script_start, quit_second);
    // In REMAP_ROW a counts from the script's start while PLAYS_FOR takes show seconds, so
    // script_start is added. Later rows overwrite ft, so the last row already begun wins and rows
    // must stand in order of time. With a = 6, s = 12 and f = 2, new_ft 7 gives 14.
    s += "// The script. Real time new_ft (seconds since the script began) maps onto\n"
         "// ft_out piecewise: a row covers new_ft from a for n seconds and gives ft_out =\n"
         "// s + f * (new_ft - a). Rows are statements, not a table read at a computed\n"
         "// index, so that the rows of other stretches fold away and the rest cost a\n"
         "// comparison each.\n"
         "#define REMAP_ROW(a, n, s, f) if (PLAYS_FOR(" + std::to_string(script_start) +
         " + a, n) && new_ft >= float(a)) ft = float(s) + float(f) * (new_ft - float(a));\n\n"
         "// ft_out for new_ft, or -1 past the end of the script.\n"
         "float ftRemap(float new_ft) {\n"
         "    if (new_ft < 0.0 || new_ft >= " + num(script_end - script_start) + ") return -1.0;\n"
         "    float ft = -1.0;\n";
    for (int r = 0; r < script_rows; ++r) {
        // Rows that join are covered by the row that heads them: one REMAP_ROW runs from the
        // head's start to the end of the last joined row, at the head's speed. Two rows of three
        // seconds give n = 6.
        if (script[r].joins) continue;
        int last = r;
        while (last + 1 < script_rows && script[last + 1].joins) ++last;
        s += "    REMAP_ROW(" + std::to_string(placed[r].from - script_start) + ", " +
             std::to_string(placed[last].to - placed[r].from) + ", " + std::to_string(placed[r].at) + ", " +
             std::to_string(placed[r].speed) + ")   // " + std::to_string(placed[r].from) + " s  " +
             script[r].piece + "\n";
    }
    s += "    return ft;\n}\n\n"
         "// The picture at script time ft_out: the piece whose window holds it, each\n"
         "// with exactly one call here, kept only in the programs of the seconds it\n"
         "// plays. Outside all windows the script is black. Assignments, not\n"
         "// returns: llvmpipe nests the ifs of early returns, at most 80 deep.\n"
         "vec3 scriptPiece(vec2 fc, float ft_out) {\n    vec3 col = vec3(0.0);\n    float x;\n";
    for (int r = 0; r < script_rows; ++r) {
        const Row& w = script[r];
        const Placed& p = placed[r];
        // Nothing is emitted for black, since col already starts at zero.
        if (w.draw == Draw::black) continue;
        // The shader function of a piece must be named scene_ followed by the stem of its file.
        std::string f = "scene_" + stem(w.piece), call;
        switch (w.draw) {
        case Draw::local: call = f + "(fc, x)"; break;
        case Draw::local_faded:   // the usual fade, at the end of the row's window however long it is
            // The window's length in script time is speed times seconds. Three seconds at speed 2
            // make 6, which gives vigEnvelope(x, 4.5, 6.0); a length of 12 takes vigFade instead.
            call = f + "(fc, x) * " +
                   (p.speed * w.seconds == 12 ? "vigFade(x)"
                                              : "vigEnvelope(x, " + num(p.speed * w.seconds - 1.5) + ", " +
                                                    num(p.speed * w.seconds) + ")");
            break;
        case Draw::script_time: call = f + "(fc, ft_out)"; break;
        case Draw::still: call = f + "(fc)"; break;
        case Draw::black: break;
        }
        // The guard is in show seconds, the window in script time. The generated x has no value of
        // its own, so inWindow must set it before the call reads it.
        s += plays(p.from, p.to) + "    if (inWindow(ft_out, " + num(p.at) + ", " + num(p.speed * w.seconds) +
             ", x)) col = " + call + ";\n#endif\n";
    }
    s += "    return col;\n}\n#endif\n\n";
    // Here t counts from act_one_end, so the script's start is subtracted relative to that. The
    // closing black return serves programs in which neither guarded block is kept.
    s += "// The epilogue at t = T - " + std::to_string(act_one_end) + " s: its opening, then the script.\n"
         "vec3 scene_crt(vec2 fc, float t) {\n" +
         plays(act_one_end, script_start) + "    if (t < " + num(script_start - act_one_end) +
         ") return crtOpening(fc, t);\n#endif\n" + plays(script_start, quit_second) +
         "    float ft_out = ftRemap(t - " + num(script_start - act_one_end) + ");\n"
         "    if (ft_out < 0.0) return vec3(0.0);\n"
         "    return scriptPiece(fc, ft_out);\n#endif\n    return vec3(0.0);\n}\n";
    return s;
}

// Collects faults instead of stopping at the first; an empty result means none was found. The
// tables are parameters, but opening and script_start still come from the timeline itself.
std::vector<std::string> timeline_faults(std::span<const Scene> scenes, std::span<const Row> rows) {
    std::vector<std::string> faults;
    std::set<std::string> ids;
    auto row_name = [](const char* table, int i, const char* piece) {
        return std::string("host/timeline.h: ") + table + " row " + std::to_string(i + 1) + " (" +
               (piece ? piece : "no piece") + "): ";
    };
    // One set serves act one, the opening and the script, so a piece may have a single row in the
    // whole show. Rows without a piece are passed over.
    auto unique = [&](const std::string& where, const char* piece) {
        if (piece && !ids.insert(piece).second) faults.push_back(where + "its piece has a row already");
    };
    for (int i = 0; i < static_cast<int>(scenes.size()); ++i) {
        const Scene& s = scenes[i];
        std::string where = row_name("act one", i, s.piece);
        unique(where, s.piece);
        if (!(s.seconds > 0)) faults.push_back(where + "its length must be above 0");
        // timeline_dispatch has no earlier call to carry into the first row.
        if (i == 0 && !s.piece) faults.push_back(where + "the first row needs a piece");
        if (s.piece && !s.call) faults.push_back(where + "a piece needs its call");
        if (!s.hud || std::string(s.hud).size() > 10) faults.push_back(where + "its HUD name must be 1 to 10 characters");
    }
    unique(row_name("opening", 0, opening), opening);
    int window_end = 0;   // of the rows above
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& w = rows[r];
        std::string where = row_name("script", r, w.piece);
        unique(where, w.piece);
        if (w.seconds <= 0) faults.push_back(where + "its length must be above 0");
        if (w.speed <= 0) faults.push_back(where + "its speed must be above 0");
        if ((w.draw == Draw::black) != !w.piece) faults.push_back(where + "a row draws black exactly when it has no piece");
        if (w.joins && r == 0) faults.push_back(where + "the first row cannot join the row above");
        // A joining row left at the default speed passes whatever the row above has; only a
        // different speed written out is a fault.
        if (w.joins && w.speed != Row{}.speed && r > 0 && w.speed != rows[r - 1].speed)
            faults.push_back(where + "a row that joins keeps the speed of the row above");
        if (w.joins && w.at >= 0) faults.push_back(where + "a row that joins cannot say where its window starts");
        // A negative at means that the row names no start. Windows may touch but not overlap:
        // after one at 12 lasting 3 seconds at speed 2, a start of 18 is accepted and 15 is
        // refused.
        if (w.at >= 0 && w.at < window_end)
            faults.push_back(where + "its window starts at " + std::to_string(w.at) + ", inside the window above (to " +
                             std::to_string(window_end) + ")");
        // Placing the row also gives a start to rows that name none, so the next row is compared
        // with where this window really ends.
        Placed p = place_row(rows, script_start, r);
        window_end = p.at + p.speed * w.seconds;
    }
    return faults;
}
