#pragma once

struct MainSceneParam;

// Asserts that every scene-context field BuildMainScene wires is set: a missing one
// is a mistake in the scene assembly, found here at once instead of as a silent
// no-op deep in the flow. True when all are present.
bool CheckSceneWiring(const MainSceneParam& param);
