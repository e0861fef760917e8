/*
 * Program entry: hands the arguments to runMain and returns its code.
 */
#include "app/driver.h"

int main(int argc, char** argv) { return rc::runMain(argc, argv); }
