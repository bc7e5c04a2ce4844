// The loopback servers of the network layer's tests play the eSocial web
// service for the runs too.
#include "tests/platform/net/LocalServers.cpp"
