#include "payroll/HomolognetData.h"

#include "payroll/CalculationState.h"
#include "payroll/TerminationData.h"
#include "platform/db/Query.h"

#include <QUrl>

namespace kx::payroll::homolognet {

namespace {

QString sHomolognet(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed();
}

QVariantMap chaveHomolognet(int codEmp, const QString &mat, const QDate &ini, const QDate &fim)
{
    return {{QStringLiteral("emp"), codEmp},
            {QStringLiteral("mat"), mat},
            {QStringLiteral("ini"), QDateTime(ini, QTime(0, 0))},
            {QStringLiteral("fim"), fimDoDia(fim)}};
}

// Result lines joined with their items; the selection names the columns.
QList<Linha> linhas(Query &q, const QString &sql, const QVariantMap &params)
{
    QList<Linha> r;
    q.setSql(sql);
    q.setParams(params);
    for (q.open(); !q.eof(); q.next()) {
        Linha l;
        l.datap = q.asDate(QStringLiteral("DATAP"));
        l.codch = sHomolognet(q, "CODCH");
        l.referencia = q.asString(QStringLiteral("REFERENCIA"));
        l.valor = q.asDouble(QStringLiteral("VALOR"));
        l.gprov = sHomolognet(q, "GPROV");
        l.un = sHomolognet(q, "UN");
        l.descricao = q.asString(QStringLiteral("DESCRICAO"));
        l.rubrica = q.asString(QStringLiteral("RUBRICA"));
        l.rd = sHomolognet(q, "RD");
        l.fgts = sHomolognet(q, "FGTS");
        l.inss = sHomolognet(q, "INSS");
        l.ir = sHomolognet(q, "IR");
        l.fe13 = sHomolognet(q, "FE13");
        r.append(l);
    }
    q.close();
    return r;
}

const QString ColunasHomolognet = QStringLiteral(
    "select P.DATAP, P.CODCH, P.REFERENCIA, P.VALOR, I.GPROV, I.UN, I.DESCRICAO, I.RUBRICA, I.RD, I.FGTS, I.INSS, "
    "I.IR, I.FE13 from P_PROVENTOS P ");

} // namespace

QString espacoDoEndereco(const QString &endereco)
{
    const QUrl url(endereco.trimmed());
    return url.scheme() + QStringLiteral("://") + url.host() + QStringLiteral("/homolog-net_4_10");
}

DadosHomolognet leHomolognet(Database *db, Transaction *tr, int codEmp, const QString &mat,
                             const Entradas &entradas, bool complementar, const QString &espacoNomes)
{
    DadosHomolognet d;
    d.espacoNomes = espacoNomes;
    d.entradas = entradas;
    const rescisao::Cadastros c = rescisao::leCadastros(db, tr, codEmp, mat);
    const rescisao::EmpresaRescisao &ce = c.empresa;
    d.empresa = {ce.cartorio, ce.cpfCnpj, ce.razaoSocial, ce.codrec, ce.ativi, ce.cep, ce.endereco, ce.numero,
                 ce.complemento, ce.bairro, ce.cidade, ce.estado, QString(), QString()};
    const rescisao::EmpregadoRescisao &cf = c.empregado;
    Empregado &e = d.empregado;
    e.mat = cf.mat;
    e.pis = cf.pis;
    e.cpf = cf.cpf;
    e.nome = cf.nome;
    e.mae = cf.mae;
    e.nascimento = cf.nascimento;
    e.cep = cf.cep;
    e.endereco = cf.endereco;
    e.numero = cf.numero;
    e.complemento = cf.complemento;
    e.bairro = cf.bairro;
    e.cidade = cf.cidade;
    e.uf = cf.uf;
    e.nctps = cf.nctps;
    e.sctps = cf.sctps;
    e.ectps = cf.ectps;
    e.sindicalizado = cf.sindicalizado == QLatin1String("S");
    e.sindicatoAchado = c.sindicato.achado;
    e.cnpjSindicato = c.sindicato.cnpjent;
    e.codigoSindicato = c.sindicato.codent;
    e.admissao = cf.admissao;
    e.demissao = cf.demissao;
    e.aviso = cf.dtaviso;
    e.causa = cf.causa;
    e.causaAchada = c.causa.achada;
    e.causaFgts2 = c.causa.cdFgts2;
    e.tipoContrato = cf.tipoContrato;
    e.categoria = cf.cat;

    Query q(db, tr);
    const QVariantMap emp{{QStringLiteral("emp"), codEmp}};
    q.setSql(QStringLiteral("select MESDISSIDIO, FPAS from O_EMPRESA where COD_EMP = :emp"));
    q.setParams(emp);
    q.open();
    if (!q.eof()) {
        d.empresa.mesdissidio = sHomolognet(q, "MESDISSIDIO");
        d.empresa.fpas = sHomolognet(q, "FPAS");
    }
    q.close();
    q.setSql(QStringLiteral("select CBO, COD_SALARIO from P_FOLHA where COD_EMP = :emp and MAT = :mat"));
    q.setParams({{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}});
    q.open();
    if (!q.eof()) {
        e.cbo = sHomolognet(q, "CBO");
        e.codSalario = sHomolognet(q, "COD_SALARIO");
    }
    q.close();
    q.setSql(QStringLiteral("select DT_NASC from P_DEPENDENTE where COD_EMP = :emp and MAT = :mat order by NOME"));
    q.setParams({{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}});
    for (q.open(); !q.eof(); q.next())
        e.dependentes.append(q.asDate(QStringLiteral("DT_NASC")));
    q.close();

    const QDate demissao = e.demissao.isValid() ? e.demissao : entradas.primeiroDiaMes;
    const rescisao::MesRescisao mes = rescisao::mesDe(entradas.primeiroDiaMes);
    for (const rescisao::LinhaTrct &t : rescisao::linhasRescisao(db, tr, codEmp, mat, mes, complementar)) {
        Linha l;
        l.codch = t.codch;
        l.gprov = t.gprov;
        l.referencia = t.referencia;
        d.linhasRescisao.append(l);
    }

    // Every line of the competence month with its item, for the deductions
    // and the worksite.
    d.mes = linhas(q,
                   ColunasHomolognet + QStringLiteral("inner join P_PTRD I on P.CODCH = I.CODCH where P.COD_EMP = :emp and "
                                            "P.MAT = :mat and P.DATAP between :ini and :fim order by P.TIPO, P.CODCH"),
                   chaveHomolognet(codEmp, mat, mes.primeiro, mes.ultimo));
    q.setSql(QStringLiteral("select T.CEI_CNPJ from P_PROVENTOS P inner join P_TOMADOR T on T.COD_EMP = P.COD_EMP "
                            "and T.COD_TOMADOR = P.COD_TOMADOR where P.COD_EMP = :emp and P.MAT = :mat and "
                            "P.DATAP between :ini and :fim order by P.TIPO, P.CODCH rows 1"));
    q.setParams(chaveHomolognet(codEmp, mat, mes.primeiro, mes.ultimo));
    q.open();
    if (!q.eof())
        d.tomador = {true, sHomolognet(q, "CEI_CNPJ")};
    q.close();

    q.setSql(QStringLiteral("select PFI, PFF from P_FERIAS where COD_EMP = :emp and MAT = :mat order by PFI desc"));
    q.setParams({{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}});
    for (q.open(); !q.eof(); q.next())
        d.ferias.append({q.asDate(QStringLiteral("PFI")), q.asDate(QStringLiteral("PFF")), {}});
    q.close();
    const QDate inicioFerias = inicioJanelaFerias(e.admissao, demissao);
    for (Periodo &p : d.ferias)
        if (p.inicio.isValid() && p.inicio >= inicioFerias)
            p.faltas = linhas(q,
                              ColunasHomolognet + QStringLiteral("left outer join P_PTRD I on P.CODCH = I.CODCH "
                                                       "where P.COD_EMP = :emp and P.MAT = :mat and I.GPROV = 'FA' "
                                                       "and P.TIPO = 'M' and P.DATAP between :ini and :fim "
                                                       "order by P.CODCH"),
                              chaveHomolognet(codEmp, mat, p.inicio, p.fim));

    const QDate inicio13 = inicioJanela13(e.admissao, demissao);
    d.faltas13 = linhas(q,
                        ColunasHomolognet + QStringLiteral("inner join P_PTRD I on P.CODCH = I.CODCH "
                                                 "where P.COD_EMP = :emp and P.MAT = :mat and "
                                                 "P.DATAP between :ini and :fim and I.GPROV = 'FA' and "
                                                 "P.TIPO = 'M' order by P.DATAP, P.CODCH"),
                        chaveHomolognet(codEmp, mat, QDate(inicio13.year(), inicio13.month(), 1),
                              rescisao::mesDe(demissao).ultimo));
    for (const Linha &l : linhas(q,
                                 ColunasHomolognet + QStringLiteral("inner join P_PTRD I on P.CODCH = I.CODCH "
                                                          "where P.COD_EMP = :emp and P.MAT = :mat and "
                                                          "P.DATAP between :ini and :fim and I.GPROV = '13' and "
                                                          "P.TIPO = 'D' order by P.DATAP desc"),
                                 chaveHomolognet(codEmp, mat, inicioJanelaAfastamentos(e.admissao, demissao),
                                       QDate(demissao.year() - 1, 12, 31))))
        d.decimosPagos.append(l.datap);

    const QDate inicioAfast = inicioJanelaAfastamentos(e.admissao, demissao);
    q.setSql(QStringLiteral(
        "select A.AFI, A.AFF, A.AFICA, A.AFFCA, CI.COD_CAF as ACHOU_I, CI.CD_FGTS as FGTS_I, CR.COD_CAF as ACHOU_R, "
        "CR.CD_FGTS as FGTS_R from P_AFASTAMENTO A left outer join T_CAF CI on CI.COD_CAF = A.AFICA "
        "left outer join T_CAF CR on CR.COD_CAF = A.AFFCA where A.COD_EMP = :emp and A.MAT = :mat and "
        "(A.AFI between :ini and :fim or A.AFF between :ini and :fim or A.AFF is null) order by A.AFI"));
    q.setParams(chaveHomolognet(codEmp, mat, inicioAfast, demissao));
    for (q.open(); !q.eof(); q.next()) {
        Afastamento a;
        a.inicio = q.asDate(QStringLiteral("AFI"));
        a.retorno = q.asDate(QStringLiteral("AFF"));
        a.causaInicio = sHomolognet(q, "AFICA");
        a.causaRetorno = sHomolognet(q, "AFFCA");
        a.inicioAchado = !sHomolognet(q, "ACHOU_I").isEmpty();
        a.retornoAchado = !sHomolognet(q, "ACHOU_R").isEmpty();
        a.fgtsInicio = sHomolognet(q, "FGTS_I");
        a.fgtsRetorno = sHomolognet(q, "FGTS_R");
        d.afastamentos.append(a);
    }
    q.close();

    d.salarios = linhas(q,
                        ColunasHomolognet + QStringLiteral("left outer join P_PTRD I on P.CODCH = I.CODCH "
                                                 "where P.COD_EMP = :emp and P.MAT = :mat and I.RD = 'R' and "
                                                 "P.TIPO not in ('E', 'Q', 'B', 'A', '1', '2', '3', '4', ' ') and "
                                                 "P.DATAP between :ini and :fim order by P.DATAP desc, I.RUBRICA"),
                        chaveHomolognet(codEmp, mat, inicioFerias, demissao));

    // The code list covers the months the salary selection went through.
    const QDate desde = d.salarios.isEmpty() ? QDate(1899, 12, 30) : d.salarios.last().datap;
    q.setSql(QStringLiteral("select distinct P.CODCH, I.RD, I.RUBRICA, I.DESCRICAO from P_PTRD I "
                            "left outer join P_PROVENTOS P on I.CODCH = P.CODCH where P.COD_EMP = :emp and "
                            "P.MAT = :mat and I.RUBRICA >= '100' and P.DATAP between :ini and :fim "
                            "order by P.CODCH"));
    q.setParams(chaveHomolognet(codEmp, mat, desde, demissao));
    for (q.open(); !q.eof(); q.next())
        d.codigos.append({sHomolognet(q, "RD"), q.asString(QStringLiteral("RUBRICA")), q.asString(QStringLiteral("DESCRICAO"))});
    q.close();
    return d;
}

} // namespace kx::payroll::homolognet
