float Hash(float x) { return fract(sin(x * 12.9898) * 43758.5453); }

// Smooth blotches in 0..1 over a unit sphere, from folded waves: far cheaper than lattice noise.
float Blotches(vec3 p) {
    vec3 warped = p * 3.5 + sin(p.yzx * 5.0 + 1.3) * 0.7;
    vec3 fine = abs(fract(warped.zxy * 0.35 + warped * 0.2) - 0.5);
    return Saturate(0.2 + dot(sin(warped), vec3(0.13)) + dot(fine, vec3(0.4)));
}
