// Module1: the program starts here.

#include "app/module1.h"

int main(int argc, char** argv) {
  return tamrix::Module1(argc, argv);
}
