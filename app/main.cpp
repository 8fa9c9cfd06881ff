// Module1: the program starts here.

#include "app/view/module1.h"

int main(int argc, char** argv) {
  return tamrix::view::Module1(argc, argv);
}
