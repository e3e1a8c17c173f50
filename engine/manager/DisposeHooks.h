#pragma once
// What a cleared subtree releases besides its pictures is told to SceneUtil by the kinds
// that hold it: buttons forget their skins, picture loaders drop the file in hand, sheet
// objects stop their animation and let their picture go; a kind that adds a hook joins
// here. The hooks are installed explicitly, at start-up and by each test fixture that
// clears subtrees, so that no test depends on which objects an earlier one happened to create.

class DisposeHooks {
public:
    // Installs exactly these hooks, replacing any installed before: calling it again is harmless.
    static void install();
};
