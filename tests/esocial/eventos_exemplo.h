#pragma once

// Small events of the employer 12.345.678/0001-90 that pass the official
// schemas, for the families, the lot and the services. No test framework
// here: the benchmark fills its month with them too.

#include "esocial/events/S1000.h"
#include "esocial/events/S1010.h"
#include "esocial/events/S1200.h"
#include "esocial/events/S2200.h"
#include "tests/esocial/exemplo_admissao.h"

namespace kx::esocial::teste {

inline const QString kCnpjExemplo = QStringLiteral("12345678000190");

template <class Evento>
void identificaEmpregador(Evento &e, int sequencial)
{
    e.Sequencial = sequencial;
    e.ideEvento().procEmi = TProcEmi(0);
    e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
    e.ideEmpregador().tpInsc = TTpInsc(0);
    e.ideEmpregador().nrInsc = kCnpjExemplo;
}

template <class Tipo>
Tipo codigoDe(QString (*paraTexto)(Tipo), const char *codigo)
{
    for (int i = 0; i < kValores<Tipo>; ++i)
        if (paraTexto(Tipo(i)) == QLatin1String(codigo))
            return Tipo(i);
    return Tipo(0);
}

// The employer's inclusion from January 2024; nome goes to the contact.
inline void exemploEmpregador(TevtInfoEmpregador &e, int sequencial)
{
    identificaEmpregador(e, sequencial);
    e.infoEmpregador().idePeriodo().iniValid = QStringLiteral("2024-01");
    TInfoCadastro &c = e.infoEmpregador().infoCadastro();
    c.classTrib = TClassTrib(19);
    c.indCoop = TIndCoop(0);
    c.indConstr = TIndConstr(0);
    c.indDesFolha = TIndDesFolha(0);
    c.indOptRegEletron = TIndOptRegEletron(1);
    c.indOpcCP = TIndOpcCP(2);
    c.indPorte = TSimNao(1);
}

// The monthly salary rubric.
inline void exemploRubrica(TEvtTabRubrica &e, int sequencial)
{
    identificaEmpregador(e, sequencial);
    TIdeRubrica &ide = e.infoRubrica().ideRubrica();
    ide.codRubr = QStringLiteral("0001");
    ide.ideTabRubr = QStringLiteral("KDX");
    ide.iniValid = QStringLiteral("2024-01");
    TDadosRubrica &d = e.infoRubrica().dadosRubrica();
    d.dscRubr = QStringLiteral("Salario mensal");
    d.natRubr = 1000;
    d.tpRubr = TTpRubr(0);
    d.codIncCP = codigoDe(CodIncCPParaTexto, "11");
    d.codIncIRRF = codigoDe(CodIncIRRFParaTexto, "11");
    d.codIncFGTS = codigoDe(CodIncFGTSParaTexto, "11");
}

// The shared admission example.
inline void exemploAdmissao(TEvtAdmissao &e, int sequencial)
{
    identificaEmpregador(e, sequencial);
    exemploTrabalhador(e.trabalhador());
    exemploVinculo(e.vinculo());
}

// March 2024 of one employee (category 101) with linhas rubric lines of
// 100,00 and up.
inline void exemploRemuneracao(TEvtRemun &e, int sequencial, const QString &cpf, const QString &matricula, int linhas)
{
    identificaEmpregador(e, sequencial);
    e.ideEvento().indApuracao = TIndApuracao(0);
    e.ideEvento().perApur = QStringLiteral("2024-03");
    e.ideTrabalhador().cpfTrab = cpf;
    TDMDevCollectionItemS1200 &mes = e.dmDev().Add();
    mes.ideDmDev = QStringLiteral("FOLHA202403");
    mes.codCateg = 101;
    TIdeEstabLotCollectionItemS1200 &estab = mes.infoPerApur().ideEstabLot().Add();
    estab.tpInsc = TTpInsc(0);
    estab.nrInsc = kCnpjExemplo;
    estab.codLotacao = QStringLiteral("LOT01");
    TRemunPer1200CollectionItem &remun = estab.remunPerApur().Add();
    remun.matricula = matricula;
    for (int i = 0; i < linhas; ++i) {
        TRubricaCollectionItem &r = remun.itensRemun().Add();
        r.codRubr = QString::number(1000 + i);
        r.ideTabRubr = QStringLiteral("KDX");
        r.vrRubr = 100 + i;
    }
}

} // namespace kx::esocial::teste
