// The loopback servers of the network layer's tests serve the shell's
// transfer and mail tests as well.
#include "tests/platform/net/LocalServers.cpp"
