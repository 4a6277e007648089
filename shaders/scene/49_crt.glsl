// The epilogue, everything after act one: the green CRT prompt, its break
// into flying dots, and the script of set pieces and vignettes on the
// remapped script time ft_out.

const vec3 CRT_BG = vec3(0.02, 0.14, 0.05);
const vec3 CRT_INK = vec3(0.42, 0.98, 0.45);

// The bare screen: scanlines (1.0 on even pixel rows, 0.70 on odd ones) and,
// with edge = 1, a darkening towards the corners. Text drawn later is not
// shaded.
vec3 crtScreen(vec2 fc, float edge) {
    vec3 col = CRT_BG * (0.85 + 0.15 * sin(3.14159 * fc.y));
    return col * (1.0 - 0.3 * edge * length(vigUv(fc)));
}

#if PLAYS(63, 69)
// The first question; its second row blinks with a period of 0.625 s.
vec3 render_crt_frame(vec2 fc, float t) {
    vec3 col = crtScreen(fc, 1.0);
    TEXT_CENTRED(col, "STILL 50 KBS FREE...", fc, 0.55 * R.y, 70.0, CRT_INK)
    if (fract(1.6 * t) < 0.55) {
        TEXT_CENTRED(col, "CONTINUE? Y / N", fc, 0.30 * R.y, 55.0, CRT_INK)
    }
    return col;
}

#endif

#if PLAYS(99, 103)
// The second question, p seconds after it appears.
vec3 scene_prompt2(vec2 fc, float p) {
    vec3 col = crtScreen(fc, 1.0);
    TEXT_CENTRED(col, "STILL 35 KBS FREE...", fc, 0.58 * R.y, 70.0, CRT_INK)
    if (fract(1.6 * p) < 0.55) {
        TEXT_CENTRED(col, "PLAY ZEPHOL DRAV 2? Y / N", fc, 0.32 * R.y, 48.0, CRT_INK)
    }
    return col;
}

#endif

#if PLAYS(141, 142)
vec3 scene_flappy_prompt(vec2 fc) {
    vec3 col = crtScreen(fc, 0.0);
    TEXT_CENTRED(col, "FLAPPY BIRD TIME?", fc, 0.55 * R.y, 55.0, CRT_INK)
    return col;
}

#endif

#if PLAYS(63, 69)
// The pixel scatter: the prompt of t = 4 becomes one dot per grid cell, each
// flying straight out from the window centre. Gathered per pixel: trace the
// pixel's own ray back to the cell its dot would have come from.
const float STRIDE = 12.0;   // grid pitch, px
const float SPEED = 480.0;   // px per second
const float BLOCK = 3.0;     // dot radius, px

// The first 6 s: the prompt, then the scatter. Both end in the one call of
// render_crt_frame, so the prompt is compiled once.
vec3 crtOpening(vec2 fc, float t) {
    vec2 p = fc;
    float pt = t, dim = 1.0;
    if (t >= 4.0) {
        float dt = t - 4.0;
        vec2 c = 0.5 * R;
        vec2 d = fc - c;
        float r = length(d);
        if (r < 1.0) return vec3(0.0);   // no direction at the centre
        vec2 o = fc - d / r * SPEED * dt;
        vec2 g = floor(o / STRIDE) * STRIDE + 0.5 * STRIDE;
        vec2 gd = g - c;
        float gr = length(gd);
        if (gr < 1.0) return vec3(0.0);
        if (distance(fc, g + gd / gr * SPEED * dt) >= BLOCK) return vec3(0.0);
        p = g;
        pt = 4.0;
        dim = max(0.0, 1.0 - 0.35 * dt);
    }
    return render_crt_frame(p, pt) * dim;
}

#endif

#if PLAYS(69, 338)
// The script. Real time new_ft (seconds since the script began, show time
// 69 s + new_ft) maps onto ft_out piecewise: a row covers new_ft from a up
// to b and gives ft_out = s + f * (new_ft - a), s being the start of a window
// of ft_out. Factor 2 plays the dance at double speed, 1 the rain and the
// second prompt in real time, 4 a 12-unit window in 3 s. Rows are
// statements, not a table read at a computed index, so that the rows of
// other stretches fold away and the rest cost a comparison each.
#define REMAP_ROW(a, b, s, f) if (PLAYS(69 + a, 69 + b) && new_ft >= float(a)) ft = float(s) + float(f) * (new_ft - float(a));

// ft_out for new_ft, or -1 past the end of the script.
float ftRemap(float new_ft) {
    if (new_ft < 0.0 || new_ft >= 268.0) return -1.0;
    float ft = -1.0;
    REMAP_ROW(0, 12, 6, 2)        // 69 s  Dance
    REMAP_ROW(12, 30, 66, 1)      // 81 s  Digital rain
    REMAP_ROW(30, 34, 30, 1)      // 99 s  Second prompt
    REMAP_ROW(34, 37, 34, 4)      // 103 s  Shoot-'em-up
    REMAP_ROW(37, 40, 50, 4)      // 106 s  Falling-blocks game
    REMAP_ROW(40, 43, 88, 4)      // 109 s  Platformer
    REMAP_ROW(43, 46, 106, 4)     // 112 s  Maze chase
    REMAP_ROW(46, 49, 122, 4)     // 115 s  Pong
    REMAP_ROW(49, 52, 138, 4)     // 118 s  Asteroids
    REMAP_ROW(52, 55, 154, 4)     // 121 s  Star Wars crawl
    REMAP_ROW(55, 58, 172, 4)     // 124 s  Snake
    REMAP_ROW(58, 61, 188, 4)     // 127 s  Breakout
    REMAP_ROW(61, 64, 204, 4)     // 130 s  Kamehameha
    REMAP_ROW(64, 67, 240, 4)     // 133 s  DVD logo
    REMAP_ROW(67, 70, 256, 4)     // 136 s  Wolfenstein corridor
    REMAP_ROW(70, 73, 288, 4)     // 139 s  Street fighter and the flappy prompt
    REMAP_ROW(73, 76, 300, 4)     // 142 s  Flappy bird
    REMAP_ROW(76, 79, 220, 4)     // 145 s  Blue screen
    REMAP_ROW(79, 82, 312, 4)     // 148 s  Sonic
    REMAP_ROW(82, 85, 324, 4)     // 151 s  HAL 9000
    REMAP_ROW(85, 88, 336, 4)     // 154 s  Indiana Jones
    REMAP_ROW(88, 91, 348, 4)     // 157 s  Terminator
    REMAP_ROW(91, 94, 360, 4)     // 160 s  Blade Runner
    REMAP_ROW(94, 97, 372, 4)     // 163 s  Basque flag
    REMAP_ROW(97, 100, 384, 4)    // 166 s  Event logo
    REMAP_ROW(100, 103, 396, 4)   // 169 s  Donkey Kong
    REMAP_ROW(103, 106, 408, 4)   // 172 s  Zelda
    REMAP_ROW(106, 109, 420, 4)   // 175 s  Galaga
    REMAP_ROW(109, 112, 432, 4)   // 178 s  Tron
    REMAP_ROW(112, 115, 444, 4)   // 181 s  Jurassic Park
    REMAP_ROW(115, 118, 456, 4)   // 184 s  Akira
    REMAP_ROW(118, 121, 468, 4)   // 187 s  Mega Man
    REMAP_ROW(121, 124, 480, 4)   // 190 s  Back to the Future
    REMAP_ROW(124, 127, 492, 4)   // 193 s  Frogger
    REMAP_ROW(127, 130, 504, 4)   // 196 s  Metroid
    REMAP_ROW(130, 133, 516, 4)   // 199 s  Jaws
    REMAP_ROW(133, 136, 528, 4)   // 202 s  Stranger Things
    REMAP_ROW(136, 139, 540, 4)   // 205 s  Dune
    REMAP_ROW(139, 142, 552, 4)   // 208 s  Ghostbusters
    REMAP_ROW(142, 145, 564, 4)   // 211 s  Doom
    REMAP_ROW(145, 148, 576, 4)   // 214 s  Contra
    REMAP_ROW(148, 151, 588, 4)   // 217 s  Metal Slug
    REMAP_ROW(151, 154, 600, 4)   // 220 s  Bomberman
    REMAP_ROW(154, 157, 612, 4)   // 223 s  Minecraft
    REMAP_ROW(157, 160, 624, 4)   // 226 s  Star Trek
    REMAP_ROW(160, 163, 636, 4)   // 229 s  Plasma
    REMAP_ROW(163, 166, 648, 4)   // 232 s  Kefrens bars
    REMAP_ROW(166, 169, 660, 4)   // 235 s  Rotozoomer
    REMAP_ROW(169, 172, 672, 4)   // 238 s  3D starfield
    REMAP_ROW(172, 175, 684, 4)   // 241 s  Metaballs
    REMAP_ROW(175, 178, 696, 4)   // 244 s  Fire
    REMAP_ROW(178, 181, 708, 4)   // 247 s  Greetings
    REMAP_ROW(181, 184, 720, 4)   // 250 s  Centipede
    REMAP_ROW(184, 187, 732, 4)   // 253 s  Tunnel
    REMAP_ROW(187, 190, 744, 4)   // 256 s  Vector balls
    REMAP_ROW(190, 193, 756, 4)   // 259 s  Mandelbrot
    REMAP_ROW(193, 196, 768, 4)   // 262 s  Another World
    REMAP_ROW(196, 199, 780, 4)   // 265 s  Alien
    REMAP_ROW(199, 202, 792, 4)   // 268 s  Space Invaders
    REMAP_ROW(202, 205, 804, 4)   // 271 s  Amiga Workbench
    REMAP_ROW(205, 208, 816, 4)   // 274 s  KITT
    REMAP_ROW(208, 211, 828, 4)   // 277 s  Voxel landscape
    REMAP_ROW(211, 214, 840, 4)   // 280 s  Dragon Ball
    REMAP_ROW(214, 217, 852, 4)   // 283 s  Predator
    REMAP_ROW(217, 220, 864, 4)   // 286 s  Q*bert
    REMAP_ROW(220, 223, 876, 4)   // 289 s  MS-DOS prompt
    REMAP_ROW(223, 226, 888, 4)   // 292 s  SEGA
    REMAP_ROW(226, 229, 900, 4)   // 295 s  Portal
    REMAP_ROW(229, 232, 912, 4)   // 298 s  Rocky
    REMAP_ROW(232, 235, 924, 4)   // 301 s  Matrix pill
    REMAP_ROW(235, 238, 936, 4)   // 304 s  Game Boy boot
    REMAP_ROW(238, 241, 948, 4)   // 307 s  Rambo
    REMAP_ROW(241, 244, 960, 4)   // 310 s  Pikachu
    REMAP_ROW(244, 247, 972, 4)   // 313 s  MTV
    REMAP_ROW(247, 250, 984, 4)   // 316 s  Windows 3.1
    REMAP_ROW(250, 253, 996, 4)   // 319 s  Mario Kart
    REMAP_ROW(253, 256, 1008, 4)  // 322 s  Simpsons
    REMAP_ROW(256, 259, 1020, 4)  // 325 s  Batman
    REMAP_ROW(259, 262, 1032, 4)  // 328 s  Superman
    REMAP_ROW(262, 265, 1044, 4)  // 331 s  Master Chief
    REMAP_ROW(265, 268, 272, 4)   // 334 s  Insert coin
    return ft;
}

// True when ft_out lies in the window [start, end) of the script; x is then
// the local time.
bool inWindow(float ft_out, float start, float end, out float x) {
    x = ft_out - start;
    return ft_out >= start && ft_out < end;
}

// The picture at script time ft_out: the piece whose window holds it, each
// with exactly one call here, kept only in the programs of the seconds it
// plays. The dance and the batches take ft_out itself and find their own
// windows; the others their local time. Windows do not overlap; ft_out
// outside all of them, including 1056 and beyond, is black.
vec3 scriptPiece(vec2 fc, float ft_out) {
    float x;
#if PLAYS(69, 81)
    if (inWindow(ft_out, 6.0, 30.0, x)) return scene_dance(fc, ft_out);   // dance
#endif
#if PLAYS(99, 103)
    if (inWindow(ft_out, 30.0, 34.0, x)) return scene_prompt2(fc, x);   // second prompt
#endif
#if PLAYS(103, 106)
    if (inWindow(ft_out, 34.0, 46.0, x)) return scene_shmup(fc, x);   // shoot-'em-up
#endif
#if PLAYS(106, 109)
    if (inWindow(ft_out, 50.0, 62.0, x)) return scene_blocks(fc, x);   // falling blocks
#endif
#if PLAYS(81, 99)
    if (inWindow(ft_out, 66.0, 84.0, x)) return scene_rain(fc, x);   // digital rain
#endif
#if PLAYS(109, 112)
    if (inWindow(ft_out, 88.0, 100.0, x)) return scene_platformer(fc, x);   // platformer
#endif
#if PLAYS(112, 115)
    if (inWindow(ft_out, 106.0, 118.0, x)) return scene_maze(fc, x);   // maze chase
#endif
#if PLAYS(115, 118)
    if (inWindow(ft_out, 122.0, 134.0, x)) return scene_pong(fc, x);   // Pong
#endif
#if PLAYS(118, 121)
    if (inWindow(ft_out, 138.0, 150.0, x)) return scene_asteroids(fc, x);   // Asteroids
#endif
#if PLAYS(121, 124)
    if (inWindow(ft_out, 154.0, 166.0, x)) return scene_crawl(fc, x);   // text crawl
#endif
#if PLAYS(124, 127)
    if (inWindow(ft_out, 172.0, 184.0, x)) return scene_snake(fc, x);   // Snake
#endif
#if PLAYS(127, 130)
    if (inWindow(ft_out, 188.0, 200.0, x)) return scene_breakout(fc, x);   // Breakout
#endif
#if PLAYS(130, 133)
    if (inWindow(ft_out, 204.0, 216.0, x)) return scene_kamehameha(fc, x);   // energy blast
#endif
#if PLAYS(145, 148)
    if (inWindow(ft_out, 220.0, 232.0, x)) return scene_bluescreen(fc, x);   // blue screen
#endif
#if PLAYS(133, 136)
    if (inWindow(ft_out, 240.0, 252.0, x)) return scene_dvd(fc, x);   // DVD logo
#endif
#if PLAYS(136, 139)
    if (inWindow(ft_out, 256.0, 268.0, x)) return scene_corridor(fc, x);   // corridor
#endif
#if PLAYS(334, 337)
    if (inWindow(ft_out, 272.0, 280.0, x)) return scene_insertcoin(fc, x);   // insert coin (its last third is black)
#endif
#if PLAYS(139, 141)
    if (inWindow(ft_out, 288.0, 296.0, x)) return scene_fighter(fc, x);   // street fighter
#endif
#if PLAYS(141, 142)
    if (inWindow(ft_out, 296.0, 300.0, x)) return scene_flappy_prompt(fc);   // flappy bird prompt
#endif
#if PLAYS(142, 145)
    if (inWindow(ft_out, 300.0, 312.0, x)) return scene_flappy(fc, x);   // flappy bird
#endif
#if PLAYS(148, 193)
    if (inWindow(ft_out, 312.0, 492.0, x)) return scene_extras(fc, ft_out);   // homage batch 1
#endif
#if PLAYS(193, 220)
    if (inWindow(ft_out, 492.0, 600.0, x)) return scene_extras2(fc, ft_out);   // homage batch 2
#endif
#if PLAYS(220, 238)
    if (inWindow(ft_out, 600.0, 672.0, x)) return scene_extras3(fc, ft_out);   // homage batch 3
#endif
#if PLAYS(238, 253)
    if (inWindow(ft_out, 672.0, 732.0, x)) return scene_extras4(fc, ft_out);   // homage batch 4
#endif
#if PLAYS(253, 265)
    if (inWindow(ft_out, 732.0, 780.0, x)) return scene_extras5(fc, ft_out);   // homage batch 5
#endif
#if PLAYS(265, 289)
    if (inWindow(ft_out, 780.0, 876.0, x)) return scene_extras6(fc, ft_out);   // homage batch 6
#endif
#if PLAYS(289, 310)
    if (inWindow(ft_out, 876.0, 960.0, x)) return scene_extras7(fc, ft_out);   // homage batch 7
#endif
#if PLAYS(310, 325)
    if (inWindow(ft_out, 960.0, 1020.0, x)) return scene_extras8(fc, ft_out);   // homage batch 8
#endif
#if PLAYS(325, 334)
    if (inWindow(ft_out, 1020.0, 1056.0, x)) return scene_extras9(fc, ft_out);   // homage batch 9
#endif
    return vec3(0.0);
}
#endif

// The epilogue at t = T - 63 s: prompt until 4, scatter until 6, then the
// script. The keys that answer the prompts are the host's.
vec3 scene_crt(vec2 fc, float t) {
#if PLAYS(63, 69)
    if (t < 6.0) return crtOpening(fc, t);
#endif
#if PLAYS(69, 338)
    float ft_out = ftRemap(t - 6.0);
    if (ft_out < 0.0) return vec3(0.0);
    return scriptPiece(fc, ft_out);
#endif
    return vec3(0.0);
}
