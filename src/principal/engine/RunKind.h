#pragma once
// What a run delivers at each event: none while no run is going on, else the mouse button it clicks, or
// the key of the option "Tecla a pressionar".
enum class RunKind { None, Left, Right, Middle, Key };
