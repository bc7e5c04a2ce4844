#include "esocial/generation/ConstrutoreSocial.h"

#include "esocial/generation/ConstrutoresAdmissao.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/generation/TrabalhadoreSocial.h"

#include "esocial/model/eSocialCommon.h"
#include "esocial/model/eSocialEvento.h"

#include <QHash>

namespace kx::esocial {

namespace {

struct GrupoDoEvento
{
    const char *evento;
    int grupo;
};

// In the order the run calls them.
constexpr GrupoDoEvento kConstrutores[] = {
    {"S-1000", 0}, {"S-1005", 0}, {"S-1010", 0}, {"S-1020", 0}, {"S-1200", 2}, {"S-1210", 2},
    {"S-1298", 3}, {"S-1280", 3}, {"S-1299", 3}, {"S-2190", 1}, {"S-2200", 1}, {"S-2205", 1},
    {"S-2206", 1}, {"S-2210", 1}, {"S-2220", 1}, {"S-2230", 1}, {"S-2240", 1}, {"S-2299", 1},
    {"S-2300", 1}, {"S-2306", 1}, {"S-2399", 1}, {"S-3000", 1},
};

QHash<QString, FabricaConstrutor> &tabelaDeFabricas()
{
    static QHash<QString, FabricaConstrutor> tabela;
    return tabela;
}

// The builders of the form's events come first, so that one registered
// later (a test's) takes an event's place.
QHash<QString, FabricaConstrutor> &fabricas()
{
    static bool registrados = false;
    if (!registrados) {
        registrados = true;
        registraConstrutoresTabelas();
        registraConstrutoresFolha();
        registraConstrutoresDoTrabalhador();
        registraConstrutoresAdmissao();
    }
    return tabelaDeFabricas();
}

} // namespace

int grupoDoConstrutor(const QString &evento)
{
    for (const GrupoDoEvento &c : kConstrutores)
        if (evento == QLatin1String(c.evento))
            return c.grupo;
    return -1;
}

const QStringList &ordemDosConstrutores()
{
    static const QStringList ordem = [] {
        QStringList l;
        for (const GrupoDoEvento &c : kConstrutores)
            l << QString::fromLatin1(c.evento);
        return l;
    }();
    return ordem;
}

FabricaConstrutor registraConstrutor(const QString &evento, FabricaConstrutor fabrica)
{
    FabricaConstrutor anterior = fabricas().take(evento);
    if (fabrica)
        fabricas().insert(evento, std::move(fabrica));
    return anterior;
}

bool temConstrutor(const QString &evento)
{
    return fabricas().contains(evento);
}

bool executaConstrutor(const QString &evento, TGeracaoeSocial &geracao)
{
    const auto it = fabricas().constFind(evento);
    if (it == fabricas().constEnd() || grupoDoConstrutor(evento) < 0)
        return false;
    geracao.estado.iniciaConstrutor(evento, grupoDoConstrutor(evento));
    std::unique_ptr<TConstrutoreSocial> construtor = (*it)();
    construtor->gera(geracao);
    return true;
}

void preencheEventoComum(TeSocial &evento)
{
    evento.Sequencial = 0;
}

void preencheIdeEvento(TIdeEvento &ide)
{
    ide.procEmi = TProcEmi(0);
    ide.verProc = QStringLiteral("1.0");
}

void preencheIdeEvento(TIdeEvento2 &ide)
{
    preencheIdeEvento(static_cast<TIdeEvento &>(ide));
    ide.indRetif = TIndRetif(0);
}

} // namespace kx::esocial
