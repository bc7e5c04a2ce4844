#pragma once

// The admission the worker and bond tests share: Maria, single, admitted on
// 01/04/2024 as an accounting assistant (category 101, CBO 413110) at
// 2.500,00 a month on an open-ended CLT contract, 44 hours a week on a fixed
// weekly schedule, first job, one child dependant.

#include "esocial/model/eSocialCommon.h"

namespace kx::esocial::teste {

inline void exemploTrabalhador(TTrabalhador &t)
{
    t.cpfTrab = QStringLiteral("12345678909");
    t.nisTrab = QStringLiteral("12345678901");
    t.nmTrab = QStringLiteral("Maria da Silva");
    t.sexo = QStringLiteral("F");
    t.racaCor = 1;
    t.estCiv = 1;
    t.grauInstr = QStringLiteral("07");
    t.nmSoc = QStringLiteral("Maria");
    t.indPriEmpr = TSimNao(0);
    t.paisNac = QStringLiteral("105");
    t.nascimento().dtNascto = QDate(1995, 7, 20);
    t.nascimento().codMunic = 3205309;
    t.nascimento().uf = QStringLiteral("ES");
    t.nascimento().paisNascto = QStringLiteral("105");
    t.nascimento().paisNac = QStringLiteral("105");
    t.nascimento().nmMae = QStringLiteral("Ana da Silva");
    t.documentos().CTPS().nrCtps = QStringLiteral("1234567");
    t.documentos().CTPS().serieCtps = QStringLiteral("00123");
    t.documentos().CTPS().ufCtps = QStringLiteral("ES");
    TBrasil &b = t.endereco().brasil();
    b.tpLograd = QStringLiteral("R");
    b.dscLograd = QStringLiteral("das Flores");
    b.nrLograd = QStringLiteral("10");
    b.bairro = QStringLiteral("Centro");
    b.cep = QStringLiteral("29010000");
    b.codMunic = 3205309;
    b.uf = QStringLiteral("ES");
    TInfoDeficiencia &d = t.infoDeficiencia();
    for (TSimNao *def : {&d.defFisica, &d.defVisual, &d.defAuditiva, &d.defMental, &d.defIntelectual, &d.reabReadap})
        *def = TSimNao(1);
    t.aposentadoria().trabAposent = TSimNao(1);
    TDependenteCollectionItem &dep = t.dependente().Add();
    dep.tpDep = TTpDep(2); // "03": child
    dep.nmDep = QStringLiteral("Pedro da Silva");
    dep.dtNascto = QDate(2020, 1, 15);
    dep.cpfDep = QStringLiteral("98765432100");
    dep.sexoDep = QStringLiteral("M");
    dep.depIRRF = TSimNao(0);
    dep.depSF = TSimNao(0);
    dep.incTrab = TSimNao(1);
    t.contato().fonePrinc = QStringLiteral("27999990000");
    t.contato().emailPrinc = QStringLiteral("maria@exemplo.com.br");
}

inline void exemploContrato(TInfoContrato &c);

inline void exemploVinculo(TVinculo &v)
{
    v.matricula = QStringLiteral("000123");
    v.tpRegTrab = TTpRegTrab(0);
    v.tpRegPrev = TTpRegPrev(0);
    v.cadIni = TSimNao(1);
    TInfoCeletista &clt = v.infoRegimeTrab().infoCeletista();
    clt.dtAdm = QDate(2024, 4, 1);
    clt.tpAdmissao = TTpAdmissao(0);
    clt.indAdmissao = TIndAdmissao(0);
    clt.tpRegJor = TTpRegJor(0);
    clt.natAtividade = TNatAtividade(1);
    clt.dtBase = 5;
    clt.cnpjSindCategProf = QStringLiteral("11222333000181");
    clt.FGTS().opcFGTS = TOpcFGTS(0);
    clt.FGTS().dtOpcFGTS = QDate(2024, 4, 1);
    exemploContrato(v.infoContrato());
}

// An assistant of category 101 on 2.500,00 a month, 44 hours a week at the
// employer's own address.
inline void exemploContrato(TInfoContrato &c)
{
    c.nmCargo = QStringLiteral("Auxiliar contabil");
    c.CBOCargo = QStringLiteral("413110");
    c.codCargo = QStringLiteral("AUX");
    c.codCateg = 101;
    c.remuneracao().vrSalFx = 2500;
    c.remuneracao().undSalFixo = TUndSalFixo(4);
    c.duracao().tpContr = TTpContr(0);
    c.localTrabalho().localTrabGeral().tpInsc = TTpInsc(0);
    c.localTrabalho().localTrabGeral().nrInsc = QStringLiteral("12345678000190");
    THorContratual &h = c.horContratual();
    h.qtdHrsSem = 44;
    h.tpJornada = TTpJornada(1); // "2"
    h.tmpParc = TTmpParc(0);
    h.horNoturno = TSimNao(1);
    h.dscJorn = QStringLiteral("Segunda a sexta, 8h as 17h");
    THorarioCollectionItem &dia = h.horario().Add();
    dia.dia = TDia(0);
    dia.codHorContrat = QStringLiteral("H1");
    c.filiacaoSindical().Add().cnpjSindTrab = QStringLiteral("11222333000181");
}

} // namespace kx::esocial::teste
