// The director: picks act one's scene from show time, crossfades into the
// next, finishes the picture and draws the HUD; after act one the epilogue owns
// the whole picture.

// Act one's scene starts (SCENE_START, SCENE_*, FLAT_PAPER, FADE), its
// dispatch act_one_scene() and the HUD's names hud_name() are generated from
// the show's timeline, as is the epilogue's scene_crt().

void main() {
    vec2 fc = (gl_FragCoord.xy - O) * K;   // window pixels, whatever size the picture is drawn at
    vec2 uv = (fc - 0.5 * R) / R.y;
    uv *= 1.0 - 0.04 * B;   // beat zoom of the uv scenes; text keeps its size

#if PLAYS(ACT_ONE_END, SHOW_END)
    if (T > float(ACT_ONE_END)) {
        fragColor = vec4(scene_crt(fc, T - float(ACT_ONE_END)), 1.0);
        return;
    }
#endif
#if PLAYS(0, ACT_ONE_END)
    float t = T;
    int cur = 0;
    for (int i = 1; i < FLAT_PAPER; i++) cur += int(t >= SCENE_START[i]);

    // The last second of a scene from the torus backdrop on blends into the
    // next one, which is only evaluated while its weight is above 0. One
    // loop, never unrolled, so the current and the incoming scene share one
    // call site; only the programs of a fade second have it (llvmpipe runs a
    // scene inside a loop at a seventh to a third more cost): in the others the
    // scene can only fade into the paper, as the last two do. The cards'
    // programs have neither the blend nor a finish.
    vec3 col = vec3(0.0);
    if (H < 2.0) {
#if PLAYS_CARDS && !PLAYS_TORUS_BACKDROP
        col = act_one_scene(cur, uv, fc, t);
#else
        float a = cur >= SCENE_TORUS_BACKDROP ? smoothstep(SCENE_START[cur + 1] - FADE, SCENE_START[cur + 1], t) : 0.0;
#if PLAYS_FADE
        vec3 target = vec3(0.0);
        int next = cur >= SCENE_FINALE ? FLAT_PAPER : cur + 1;
        for (int pass = ZERO; pass < (a > 0.0 ? 2 : 1); pass++) {
            vec3 c = act_one_scene(pass == 0 ? cur : next, uv, fc, t);
            if (pass == 0) col = c; else target = c;
        }
#else
        vec3 target = PAPER;
        col = act_one_scene(cur, uv, fc, t);
#endif
        if (a > 0.0) col = col + (target - col) * a;

        // Finishing pass: soft over paper, strong with a beat pulse elsewhere.
        if (cur == SCENE_TORUS_BACKDROP || cur == SCENE_CREDITS) {
            col *= 1.0 - 0.12 * length(uv);
        }
#if !PLAYS_CREDITS || PLAYS_FINALE
        else if (cur > SCENE_TORUS_BACKDROP) {
            col *= 1.0 - 0.35 * length(uv);
            col *= 1.0 + 0.30 * B;
            col = pow(max(col, 0.0), vec3(0.85));
        }
#endif
#endif
    }

    // HUD: title and scene name at the bottom right, timer at the bottom left
    // (host/hud.h). Alone, it is drawn over nothing, opacity in
    // alpha, for the host to blend over a picture drawn smaller. The
    // picture drawn without it has a program of its own: llvmpipe runs an
    // if's body for every pixel, whatever its condition.
    vec4 hud = vec4(col, H < 2.0 ? 1.0 : 0.0);
#if WITH_HUD
    if (H != 1.0) {
        vec4 txt = vec4((cur <= SCENE_TORUS_BACKDROP || cur == SCENE_CREDITS) ? vec3(0.35, 0.15, 0.35) : vec3(1.0, 0.85, 0.35), 1.0);
        HUD_TITLE("ZEPHOL DRAV 64K")
        HUD_NAME(hud_name(cur))
        int ti = int(t);
        int tens = ti / 10;
        HUD_TIMER(int[4](digitG(tens), digitG(ti - 10 * tens), G_DOT, digitG(int(10.0 * t) - 10 * ti)))
    }
#endif
    fragColor = hud;
#endif
}
