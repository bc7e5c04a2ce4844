// The loopback servers of the network layer's tests serve the statement upload tests too.
#include "tests/platform/net/LocalServers.cpp"
