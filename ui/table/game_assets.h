#pragma once

// Registers the pictures and icons compiled into the game's library (assets.qrc). A static
// library's resources are registered only when asked; asking again does nothing.
void initialiseGameAssets();
