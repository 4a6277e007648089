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
// The script. Real time new_ft (seconds since the script began) maps onto
// ft_out piecewise: row i covers new_ft from its first value up to the next
// row's, giving ft_out = window start + factor * (new_ft - first value).
// Factor 2 plays the dance at double speed, 1 the rain and the second prompt
// in real time, 4 a 12-unit window in 3 s. Show time is 69 s + new_ft.
const int REMAP_ROWS = 81;
const float REMAP_END = 268.0;
const vec3 REMAP[REMAP_ROWS] = vec3[REMAP_ROWS](   // first new_ft, window start, factor
    vec3(  0.0,    6.0, 2.0),  // 69 s  Dance
    vec3( 12.0,   66.0, 1.0),  // 81 s  Digital rain
    vec3( 30.0,   30.0, 1.0),  // 99 s  Second prompt
    vec3( 34.0,   34.0, 4.0),  // 103 s  Shoot-'em-up
    vec3( 37.0,   50.0, 4.0),  // 106 s  Falling-blocks game
    vec3( 40.0,   88.0, 4.0),  // 109 s  Platformer
    vec3( 43.0,  106.0, 4.0),  // 112 s  Maze chase
    vec3( 46.0,  122.0, 4.0),  // 115 s  Pong
    vec3( 49.0,  138.0, 4.0),  // 118 s  Asteroids
    vec3( 52.0,  154.0, 4.0),  // 121 s  Star Wars crawl
    vec3( 55.0,  172.0, 4.0),  // 124 s  Snake
    vec3( 58.0,  188.0, 4.0),  // 127 s  Breakout
    vec3( 61.0,  204.0, 4.0),  // 130 s  Kamehameha
    vec3( 64.0,  240.0, 4.0),  // 133 s  DVD logo
    vec3( 67.0,  256.0, 4.0),  // 136 s  Wolfenstein corridor
    vec3( 70.0,  288.0, 4.0),  // 139 s  Street fighter and the flappy prompt
    vec3( 73.0,  300.0, 4.0),  // 142 s  Flappy bird
    vec3( 76.0,  220.0, 4.0),  // 145 s  Blue screen
    vec3( 79.0,  312.0, 4.0),  // 148 s  Sonic
    vec3( 82.0,  324.0, 4.0),  // 151 s  HAL 9000
    vec3( 85.0,  336.0, 4.0),  // 154 s  Indiana Jones
    vec3( 88.0,  348.0, 4.0),  // 157 s  Terminator
    vec3( 91.0,  360.0, 4.0),  // 160 s  Blade Runner
    vec3( 94.0,  372.0, 4.0),  // 163 s  Basque flag
    vec3( 97.0,  384.0, 4.0),  // 166 s  Event logo
    vec3(100.0,  396.0, 4.0),  // 169 s  Donkey Kong
    vec3(103.0,  408.0, 4.0),  // 172 s  Zelda
    vec3(106.0,  420.0, 4.0),  // 175 s  Galaga
    vec3(109.0,  432.0, 4.0),  // 178 s  Tron
    vec3(112.0,  444.0, 4.0),  // 181 s  Jurassic Park
    vec3(115.0,  456.0, 4.0),  // 184 s  Akira
    vec3(118.0,  468.0, 4.0),  // 187 s  Mega Man
    vec3(121.0,  480.0, 4.0),  // 190 s  Back to the Future
    vec3(124.0,  492.0, 4.0),  // 193 s  Frogger
    vec3(127.0,  504.0, 4.0),  // 196 s  Metroid
    vec3(130.0,  516.0, 4.0),  // 199 s  Jaws
    vec3(133.0,  528.0, 4.0),  // 202 s  Stranger Things
    vec3(136.0,  540.0, 4.0),  // 205 s  Dune
    vec3(139.0,  552.0, 4.0),  // 208 s  Ghostbusters
    vec3(142.0,  564.0, 4.0),  // 211 s  Doom
    vec3(145.0,  576.0, 4.0),  // 214 s  Contra
    vec3(148.0,  588.0, 4.0),  // 217 s  Metal Slug
    vec3(151.0,  600.0, 4.0),  // 220 s  Bomberman
    vec3(154.0,  612.0, 4.0),  // 223 s  Minecraft
    vec3(157.0,  624.0, 4.0),  // 226 s  Star Trek
    vec3(160.0,  636.0, 4.0),  // 229 s  Plasma
    vec3(163.0,  648.0, 4.0),  // 232 s  Kefrens bars
    vec3(166.0,  660.0, 4.0),  // 235 s  Rotozoomer
    vec3(169.0,  672.0, 4.0),  // 238 s  3D starfield
    vec3(172.0,  684.0, 4.0),  // 241 s  Metaballs
    vec3(175.0,  696.0, 4.0),  // 244 s  Fire
    vec3(178.0,  708.0, 4.0),  // 247 s  Greetings
    vec3(181.0,  720.0, 4.0),  // 250 s  Centipede
    vec3(184.0,  732.0, 4.0),  // 253 s  Tunnel
    vec3(187.0,  744.0, 4.0),  // 256 s  Vector balls
    vec3(190.0,  756.0, 4.0),  // 259 s  Mandelbrot
    vec3(193.0,  768.0, 4.0),  // 262 s  Another World
    vec3(196.0,  780.0, 4.0),  // 265 s  Alien
    vec3(199.0,  792.0, 4.0),  // 268 s  Space Invaders
    vec3(202.0,  804.0, 4.0),  // 271 s  Amiga Workbench
    vec3(205.0,  816.0, 4.0),  // 274 s  KITT
    vec3(208.0,  828.0, 4.0),  // 277 s  Voxel landscape
    vec3(211.0,  840.0, 4.0),  // 280 s  Dragon Ball
    vec3(214.0,  852.0, 4.0),  // 283 s  Predator
    vec3(217.0,  864.0, 4.0),  // 286 s  Q*bert
    vec3(220.0,  876.0, 4.0),  // 289 s  MS-DOS prompt
    vec3(223.0,  888.0, 4.0),  // 292 s  SEGA
    vec3(226.0,  900.0, 4.0),  // 295 s  Portal
    vec3(229.0,  912.0, 4.0),  // 298 s  Rocky
    vec3(232.0,  924.0, 4.0),  // 301 s  Matrix pill
    vec3(235.0,  936.0, 4.0),  // 304 s  Game Boy boot
    vec3(238.0,  948.0, 4.0),  // 307 s  Rambo
    vec3(241.0,  960.0, 4.0),  // 310 s  Pikachu
    vec3(244.0,  972.0, 4.0),  // 313 s  MTV
    vec3(247.0,  984.0, 4.0),  // 316 s  Windows 3.1
    vec3(250.0,  996.0, 4.0),  // 319 s  Mario Kart
    vec3(253.0, 1008.0, 4.0),  // 322 s  Simpsons
    vec3(256.0, 1020.0, 4.0),  // 325 s  Batman
    vec3(259.0, 1032.0, 4.0),  // 328 s  Superman
    vec3(262.0, 1044.0, 4.0),  // 331 s  Master Chief
    vec3(265.0,  272.0, 4.0)   // 334 s  Insert coin
);

// ft_out for new_ft, or -1 past the end of the script. The rows are sorted,
// so a bisection finds the last one that has begun in 7 steps (2^7 > 81).
float ftRemap(float new_ft) {
    if (new_ft < 0.0 || new_ft >= REMAP_END) return -1.0;
    int lo = 0, hi = REMAP_ROWS;   // row lo has begun, row hi (if any) has not
    for (int i = ZERO; i < 7; i++) {
        int mid = (lo + hi) / 2;
        if (new_ft >= REMAP[mid].x) lo = mid; else hi = mid;
    }
    vec3 row = REMAP[lo];
    return row.y + row.z * (new_ft - row.x);
}

// The windows of ft_out, each [start, end) and drawn by the case of the same
// number in scriptPiece. They do not overlap; ft_out outside all of them,
// including 1056 and beyond, is black.
const int WINDOWS = 29;
const vec2 WINDOW[WINDOWS] = vec2[WINDOWS](
    vec2(6.0, 30.0),       //  0 dance
    vec2(30.0, 34.0),      //  1 second prompt
    vec2(34.0, 46.0),      //  2 shoot-'em-up
    vec2(50.0, 62.0),      //  3 falling blocks
    vec2(66.0, 84.0),      //  4 digital rain
    vec2(88.0, 100.0),     //  5 platformer
    vec2(106.0, 118.0),    //  6 maze chase
    vec2(122.0, 134.0),    //  7 Pong
    vec2(138.0, 150.0),    //  8 Asteroids
    vec2(154.0, 166.0),    //  9 text crawl
    vec2(172.0, 184.0),    // 10 Snake
    vec2(188.0, 200.0),    // 11 Breakout
    vec2(204.0, 216.0),    // 12 energy blast
    vec2(220.0, 232.0),    // 13 blue screen
    vec2(240.0, 252.0),    // 14 DVD logo
    vec2(256.0, 268.0),    // 15 corridor
    vec2(272.0, 280.0),    // 16 insert coin (its last third is black)
    vec2(288.0, 296.0),    // 17 street fighter
    vec2(296.0, 300.0),    // 18 flappy bird prompt
    vec2(300.0, 312.0),    // 19 flappy bird
    vec2(312.0, 492.0),    // 20 homage batch 1
    vec2(492.0, 600.0),    // 21 homage batch 2
    vec2(600.0, 672.0),    // 22 homage batch 3
    vec2(672.0, 732.0),    // 23 homage batch 4
    vec2(732.0, 780.0),    // 24 homage batch 5
    vec2(780.0, 876.0),    // 25 homage batch 6
    vec2(876.0, 960.0),    // 26 homage batch 7
    vec2(960.0, 1020.0),   // 27 homage batch 8
    vec2(1020.0, 1056.0)); // 28 homage batch 9

// The window that holds ft_out, or -1: the last one that has begun (by
// bisection, 2^5 > 29), if ft_out is before its end.
int ftWindow(float ft_out) {
    if (ft_out < WINDOW[0].x) return -1;
    int lo = 0, hi = WINDOWS;
    for (int i = ZERO; i < 5; i++) {
        int mid = (lo + hi) / 2;
        if (ft_out >= WINDOW[mid].x) lo = mid; else hi = mid;
    }
    return ft_out < WINDOW[lo].y ? lo : -1;
}

// The picture of window k at script time ft_out; x is the local time. Each
// piece has exactly one call here, kept only in the programs of the
// seconds it plays. (A chain of ifs: Mesa builds it faster than a switch of
// returns.)
vec3 scriptPiece(int k, vec2 fc, float ft_out, float x) {
    vec3 col = vec3(0.0);
#if PLAYS(69, 81)
    if (k == 0) col = scene_dance(fc, ft_out);   // runs on ft_out itself
#endif
#if PLAYS(99, 103)
    if (k == 1) col = scene_prompt2(fc, x);
#endif
#if PLAYS(103, 106)
    if (k == 2) col = scene_shmup(fc, x);
#endif
#if PLAYS(106, 109)
    if (k == 3) col = scene_blocks(fc, x);
#endif
#if PLAYS(81, 99)
    if (k == 4) col = scene_rain(fc, x);
#endif
#if PLAYS(109, 112)
    if (k == 5) col = scene_platformer(fc, x);
#endif
#if PLAYS(112, 115)
    if (k == 6) col = scene_maze(fc, x);
#endif
#if PLAYS(115, 118)
    if (k == 7) col = scene_pong(fc, x);
#endif
#if PLAYS(118, 121)
    if (k == 8) col = scene_asteroids(fc, x);
#endif
#if PLAYS(121, 124)
    if (k == 9) col = scene_crawl(fc, x);
#endif
#if PLAYS(124, 127)
    if (k == 10) col = scene_snake(fc, x);
#endif
#if PLAYS(127, 130)
    if (k == 11) col = scene_breakout(fc, x);
#endif
#if PLAYS(130, 133)
    if (k == 12) col = scene_kamehameha(fc, x);
#endif
#if PLAYS(145, 148)
    if (k == 13) col = scene_bluescreen(fc, x);
#endif
#if PLAYS(133, 136)
    if (k == 14) col = scene_dvd(fc, x);
#endif
#if PLAYS(136, 139)
    if (k == 15) col = scene_corridor(fc, x);
#endif
#if PLAYS(334, 337)
    if (k == 16) col = scene_insertcoin(fc, x);
#endif
#if PLAYS(139, 141)
    if (k == 17) col = scene_fighter(fc, x);
#endif
#if PLAYS(141, 142)
    if (k == 18) col = scene_flappy_prompt(fc);
#endif
#if PLAYS(142, 145)
    if (k == 19) col = scene_flappy(fc, x);
#endif
#if PLAYS(148, 193)
    if (k == 20) col = scene_extras(fc, ft_out);   // the batches find their own windows
#endif
#if PLAYS(193, 220)
    if (k == 21) col = scene_extras2(fc, ft_out);
#endif
#if PLAYS(220, 238)
    if (k == 22) col = scene_extras3(fc, ft_out);
#endif
#if PLAYS(238, 253)
    if (k == 23) col = scene_extras4(fc, ft_out);
#endif
#if PLAYS(253, 265)
    if (k == 24) col = scene_extras5(fc, ft_out);
#endif
#if PLAYS(265, 289)
    if (k == 25) col = scene_extras6(fc, ft_out);
#endif
#if PLAYS(289, 310)
    if (k == 26) col = scene_extras7(fc, ft_out);
#endif
#if PLAYS(310, 325)
    if (k == 27) col = scene_extras8(fc, ft_out);
#endif
#if PLAYS(325, 334)
    if (k == 28) col = scene_extras9(fc, ft_out);
#endif
    return col;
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
    int k = ftWindow(ft_out);
    if (k < 0) return vec3(0.0);
    return scriptPiece(k, fc, ft_out, ft_out - WINDOW[k].x);
#endif
    return vec3(0.0);
}
