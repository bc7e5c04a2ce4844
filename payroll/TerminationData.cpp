#include "payroll/TerminationData.h"

#include "payroll/CalculationState.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace kx::payroll::rescisao {

namespace {

QString s(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed();
}

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Opens a select with its parameters; true when it has a row.
bool abre(Query &q, const QString &sql, const QVariantMap &params)
{
    q.setSql(sql);
    q.setParams(params);
    q.open();
    return !q.eof();
}

QVariantMap chave(int codEmp, const QString &mat)
{
    return {{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}};
}

QVariantMap chaveMes(int codEmp, const QString &mat, const MesRescisao &mes)
{
    QVariantMap p = chave(codEmp, mat);
    p.insert(QStringLiteral("ini"), QDateTime(mes.primeiro, QTime(0, 0)));
    p.insert(QStringLiteral("fim"), fimDoDia(mes.ultimo));
    return p;
}

} // namespace

Cadastros leCadastros(Database *db, Transaction *tr, int codEmp, const QString &mat)
{
    Cadastros c;
    Query q(db, tr);
    if (abre(q,
             QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ, CARTORIO, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, "
                            "ESTADO, CEP, ATIVI, CODREC from O_EMPRESA where COD_EMP = :emp"),
             {{QStringLiteral("emp"), codEmp}})) {
        EmpresaRescisao &e = c.empresa;
        e.codEmp = codEmp;
        e.razaoSocial = s(q, "RAZAO_SOCIAL");
        e.cpfCnpj = s(q, "CPF_CNPJ");
        e.cartorio = s(q, "CARTORIO");
        e.endereco = s(q, "ENDERECO");
        e.numero = s(q, "NUMERO");
        e.complemento = s(q, "COMPLEMENTO");
        e.bairro = s(q, "BAIRRO");
        e.cidade = s(q, "CIDADE");
        e.estado = s(q, "ESTADO");
        e.cep = s(q, "CEP");
        e.ativi = s(q, "ATIVI");
        e.codrec = s(q, "CODREC");
    }
    q.close();
    if (abre(q,
             QStringLiteral("select MAT, EMPREGADO, PIS, CPF, MAE, CARGO, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, "
                            "CIDADE, UF, CEP, NCTPS, SCTPS, ECTPS, DAT_NAS, ADMISSAO, DEMISSAO, DTAVISO, AVISO, CAUSA, "
                            "TIPO_CONTR, CAT, SINDICALIZADO, CDSIND, CDPISO, DIAS_AVISO, QTD_SAL, MEDIA "
                            "from P_FOLHA where COD_EMP = :emp and MAT = :mat"),
             chave(codEmp, mat))) {
        EmpregadoRescisao &e = c.empregado;
        e.mat = s(q, "MAT");
        e.nome = s(q, "EMPREGADO");
        e.pis = s(q, "PIS");
        e.cpf = s(q, "CPF");
        e.mae = s(q, "MAE");
        e.cargo = s(q, "CARGO");
        e.endereco = s(q, "ENDERECO");
        e.numero = s(q, "NUMERO");
        e.complemento = s(q, "COMPLEMENTO");
        e.bairro = s(q, "BAIRRO");
        e.cidade = s(q, "CIDADE");
        e.uf = s(q, "UF");
        e.cep = s(q, "CEP");
        e.nctps = s(q, "NCTPS");
        e.sctps = s(q, "SCTPS");
        e.ectps = s(q, "ECTPS");
        e.nascimento = q.asDate(QStringLiteral("DAT_NAS"));
        e.admissao = q.asDate(QStringLiteral("ADMISSAO"));
        e.demissao = q.asDate(QStringLiteral("DEMISSAO"));
        e.dtaviso = q.asDate(QStringLiteral("DTAVISO"));
        e.aviso = s(q, "AVISO");
        e.causa = s(q, "CAUSA");
        e.tipoContrato = s(q, "TIPO_CONTR");
        e.cat = s(q, "CAT");
        e.sindicalizado = s(q, "SINDICALIZADO");
        e.cdsind = s(q, "CDSIND");
        e.cdpiso = s(q, "CDPISO");
        e.diasAviso = q.asInteger(QStringLiteral("DIAS_AVISO"));
        e.qtdSal = q.asDouble(QStringLiteral("QTD_SAL"));
        e.media = q.asDouble(QStringLiteral("MEDIA"));
    }
    q.close();
    const EmpregadoRescisao &e = c.empregado;
    if (!e.causa.isEmpty()
        && abre(q, QStringLiteral("select DESCRICAO, CODSAQUE, CD_FGTS2 from T_CAF where COD_CAF = :caf"),
                {{QStringLiteral("caf"), e.causa}})) {
        c.causa = {true, s(q, "DESCRICAO"), s(q, "CODSAQUE"), s(q, "CD_FGTS2")};
    }
    q.close();
    if (!e.cdsind.isEmpty()
        && abre(q, QStringLiteral("select CODENT, CNPJENT, NOMENT from O_SIND where CDSIND = :sind"),
                {{QStringLiteral("sind"), e.cdsind}})) {
        c.sindicato = {true, s(q, "CODENT"), s(q, "CNPJENT"), s(q, "NOMENT")};
    }
    q.close();
    bool catOk = false;
    const int cat = e.cat.toInt(&catOk);
    if (catOk
        && abre(q, QStringLiteral("select COD_CAT_ANT, DESCRICAO from T_CAT where COD_CAT = :cat"),
                {{QStringLiteral("cat"), cat}})) {
        c.categoria = {true, q.asInteger(QStringLiteral("COD_CAT_ANT")), s(q, "DESCRICAO")};
    }
    q.close();
    // Under the collection codes of service takers the statement names the
    // taker of the employee's termination; other companies have none.
    if (c.empresa.codrec == QLatin1String("150") || c.empresa.codrec == QLatin1String("155")) {
        if (abre(q,
                 QStringLiteral("select first 1 T.CEI_CNPJ from P_PROVENTOS P join P_TOMADOR T "
                                "on T.COD_EMP = P.COD_EMP and T.COD_TOMADOR = P.COD_TOMADOR "
                                "where P.COD_EMP = :emp and P.MAT = :mat and P.TIPO in ('R', 'T') "
                                "order by P.DATAP desc, P.COD_TOMADOR"),
                 chave(codEmp, mat)))
            c.tomador = s(q, "CEI_CNPJ");
        q.close();
    }
    if (abre(q,
             QStringLiteral("select first 1 PFI, PFF from P_FERIAS where COD_EMP = :emp and MAT = :mat "
                            "order by PFI desc, DFI desc"),
             chave(codEmp, mat)))
        c.periodoVencidas = data(q.asDate(QStringLiteral("PFI"))) + QStringLiteral(" a ")
                            + data(q.asDate(QStringLiteral("PFF")));
    q.close();
    q.setSql(QStringLiteral("select NOME_SOCIO, CARGO, ASSINA from O_SOCIOS where COD_EMP = :emp order by COD_SOCIO"));
    q.setParam(QStringLiteral("emp"), codEmp);
    for (q.open(); !q.eof(); q.next())
        c.socios.append({s(q, "NOME_SOCIO"), s(q, "CARGO"), s(q, "ASSINA") == QLatin1String("S")});
    return c;
}

QList<recibo::LinhaResultado> linhasDoMes(Database *db, Transaction *tr, int codEmp, const QString &mat,
                                          const MesRescisao &mes)
{
    QList<recibo::LinhaResultado> linhas;
    Query q(db, tr);
    q.setSql(QStringLiteral("select MAT, TIPO, CODCH, VALOR, REFERENCIA, COMP, COD_TOMADOR from P_PROVENTOS "
                            "where COD_EMP = :emp and MAT = :mat and DATAP >= :ini and DATAP <= :fim "
                            "order by COD_TOMADOR, TIPO, CODCH"));
    q.setParams(chaveMes(codEmp, mat, mes));
    for (q.open(); !q.eof(); q.next())
        linhas.append({s(q, "MAT"), s(q, "TIPO"), s(q, "CODCH"), q.asDouble(QStringLiteral("VALOR")),
                       q.asString(QStringLiteral("REFERENCIA")), q.asString(QStringLiteral("COMP")),
                       s(q, "COD_TOMADOR")});
    return linhas;
}

QList<recibo::EntradaMes> entradasDoMes(Database *db, Transaction *tr, int codEmp, const QString &mat,
                                        const MesRescisao &mes)
{
    QList<recibo::EntradaMes> entradas;
    Query q(db, tr);
    q.setSql(QStringLiteral("select MAT, CODCH, QTD, COD_TOMADOR from P_MOVIMENTACAO "
                            "where COD_EMP = :emp and MAT = :mat and DATAM >= :ini and DATAM <= :fim "
                            "order by COD_TOMADOR, CODCH"));
    q.setParams(chaveMes(codEmp, mat, mes));
    for (q.open(); !q.eof(); q.next())
        entradas.append({s(q, "MAT"), s(q, "CODCH"), q.asDouble(QStringLiteral("QTD")), s(q, "COD_TOMADOR")});
    return entradas;
}

QList<LinhaTrct> linhasRescisao(Database *db, Transaction *tr, int codEmp, const QString &mat,
                                const MesRescisao &mes, bool complementar)
{
    QList<LinhaTrct> linhas;
    Query q(db, tr);
    q.setSql(QStringLiteral("select P.CODCH, P.REFERENCIA, P.COMP, P.VALOR, I.GPROV, I.UN, I.RD, I.DESCRICAO, "
                            "I.VERBAS_INFO from P_PROVENTOS P left outer join P_PTRD I on P.CODCH = I.CODCH "
                            "where P.COD_EMP = :emp and P.MAT = :mat and P.TIPO = :tipo "
                            "and P.DATAP between :ini and :fim order by P.CODCH"));
    QVariantMap p = chaveMes(codEmp, mat, mes);
    p.insert(QStringLiteral("tipo"), complementar ? QStringLiteral("T") : QStringLiteral("R"));
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        LinhaTrct l;
        l.codch = s(q, "CODCH");
        l.gprov = s(q, "GPROV");
        l.un = s(q, "UN");
        l.rd = s(q, "RD");
        l.descricao = s(q, "DESCRICAO");
        l.informativo = s(q, "VERBAS_INFO") == QLatin1String("S");
        l.referencia = q.asString(QStringLiteral("REFERENCIA"));
        l.comp = q.asString(QStringLiteral("COMP"));
        l.valor = q.asDouble(QStringLiteral("VALOR"));
        linhas.append(l);
    }
    return linhas;
}

int escolhaDataAfastamento(Dataset *variavel)
{
    if (!variavel->isOpen() || !variavel->hasCurrentRow())
        return 0;
    bool ok = false;
    const int escolha = variavel->value(QStringLiteral("AFAST_RESC")).toString().trimmed().toInt(&ok);
    return ok && escolha >= 0 && escolha <= 4 ? escolha : 0;
}

void gravaEscolhaDataAfastamento(Dataset *variavel, Transaction *tr, int escolha)
{
    if (!variavel->isOpen() || !variavel->hasCurrentRow())
        return;
    variavel->edit();
    variavel->setValue(QStringLiteral("AFAST_RESC"), QString::number(escolha));
    variavel->post();
    tr->commitRetaining();
}

} // namespace kx::payroll::rescisao
