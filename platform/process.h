// Process services: the exit chain, run-time errors, standard output in UTF-8, free memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace process {

// Procedures run once, last added first, on every way out: normal end, RunError, an uncaught
// exception, an interrupt or termination signal.
void AddExitProc(std::function<void()> proc);
void RunExitProcs();

// Where the program polls for input or sleeps: after an interrupt or termination signal (which
// the handler only notes), runs the exit chain here, outside the handler, then ends by that
// signal. Nothing happens when no signal came.
void EndIfSignalled();

// Stops the program: exit chain (closes graphics), "Runtime error N: message" on standard error,
// exit with the code.
[[noreturn]] void RunError(int code, const std::string& message = "");

// Writes CP437 text to standard output as UTF-8.
void WriteOut(const std::string& cp437);
void WriteLnOut(const std::string& cp437);

// The largest block the heap could give now, in bytes (what dodovur reports).
uint64_t LargestFreeBlock();

}  // namespace process
