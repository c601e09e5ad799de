/*
 * Hands the command line to run_program and returns its result as the exit code.
 */
#include "startup/program_entry.hpp"

int main(int argc, char** argv) { return quillmoor::app::run_program(argc, argv); }
