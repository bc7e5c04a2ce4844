#pragma once

#include <QString>

namespace kx::taxes {

// The Simples Nacional portal on the host of kordex.ini.
QString portalSimplesNacional();
// Its login page for a year's DAS: the page of the later years after 2011.
QString entradaSimplesNacional(int ano);

} // namespace kx::taxes
