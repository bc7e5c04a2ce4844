#pragma once

#include "esocial/generation/EmpregadoreSocial.h"
#include "esocial/generation/EstadoeSocial.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kx::esocial {

class TKdxeSocial;
struct TIdeEvento;
struct TIdeEvento2;
class TeSocial;

// What a builder works on: the run's shared state, the component whose event
// lists it fills and the working company.
struct TGeracaoeSocial
{
    TEstadoeSocial &estado;
    TKdxeSocial &componente;
    int empresa = 0;
    QString cpfCnpj;
    QString razaoSocial;
    // Lines the builder leaves for "Processamento" (records it passed over).
    QStringList processamento;

    // The employer of every event, or the company-document message and the
    // silent stop.
    IdentificacaoEmpregador empregador() const { return identificaEmpregadorOuPara(cpfCnpj, razaoSocial); }
};

// One builder per event kind: reads the records the selection names and
// appends its events to the component's list of that kind.
class TConstrutoreSocial
{
public:
    virtual ~TConstrutoreSocial() = default;
    virtual void gera(TGeracaoeSocial &geracao) = 0;
};

using FabricaConstrutor = std::function<std::unique_ptr<TConstrutoreSocial>()>;

// The batch group of an event's builder: 0 tables, 1 non-periodic,
// 2 periodic; S-1280, S-1298 and S-1299 give 3, which the run takes as 2.
// -1 for a name that is no event of the form.
int grupoDoConstrutor(const QString &evento);

// The events of the form, in the order the run calls their builders.
const QStringList &ordemDosConstrutores();

// The table from the event name to its builder; each builder's unit
// registers itself. Gives the builder it replaces; an empty one takes the
// event's builder away.
FabricaConstrutor registraConstrutor(const QString &evento, FabricaConstrutor fabrica);
bool temConstrutor(const QString &evento);

// The start every builder shares, then the builder of that event; false
// when the event has no builder.
bool executaConstrutor(const QString &evento, TGeracaoeSocial &geracao);

// The fields every builder fills alike on each new event: the sequence left
// to the component's counter, the employer's own application, version "1.0",
// an original (not a rectification).
void preencheEventoComum(TeSocial &evento);
void preencheIdeEvento(TIdeEvento &ide);
void preencheIdeEvento(TIdeEvento2 &ide);

} // namespace kx::esocial
