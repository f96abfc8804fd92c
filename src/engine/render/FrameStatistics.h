#pragma once

// What it took to draw a frame.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int meshVertices = 0;         // of the meshes drawn, once for each instance
    int deviceObjects = 0;        // textures, meshes and shaders that the device holds
    int programsCompiled = 0;     // by the device, one for each shader and set of its options
    double textureMegabytes = 0;  // that the device holds for textures, their smaller levels included
};
