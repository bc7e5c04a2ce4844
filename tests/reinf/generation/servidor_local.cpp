// The loopback servers of the network layer's tests serve the Reinf form's
// tests as well.
#include "tests/platform/net/LocalServers.cpp"
