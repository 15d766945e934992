#pragma once
// What the program sets up before it makes its first window: its resources in the
// resource library, frames with accelerators and editors that scroll sideways by
// default. Main thread.

void setUpApplication();
