float Hash(float x) { return fract(sin(x * 12.9898) * 43758.5453); }

// Smooth blotches in 0..1 over a unit sphere, from folded waves: far cheaper than lattice noise.
float Blotches(vec3 p) {
    vec3 warped = p * 4.0 + sin(p.yzx * 7.0 + 1.3) * 0.8;
    vec3 fine = abs(fract(warped.zxy * 0.9 + warped * 0.45) - 0.5);
    return Saturate(0.2 + dot(sin(warped), vec3(0.13)) + dot(fine, vec3(0.4)));
}
