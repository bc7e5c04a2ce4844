#include "registers/TU_PtrdRegras.h"

#include "common/PasswordHash.h"
#include "data/DeletionLog.h"
#include "data/Savepoint.h"
#include "platform/db/Query.h"


namespace kx::registers::ptrd {

const QStringList &unidades()
{
    static const QStringList u = {
        QStringLiteral("H"), QStringLiteral("V"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("B"),
        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("Z"), QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("8"), QStringLiteral("9"),
        QStringLiteral("L"), QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("E"),
        QStringLiteral("T"), QStringLiteral("G"), QStringLiteral("W"), QStringLiteral("F"), QStringLiteral("J"),
        QStringLiteral("K")};
    return u;
}

const QStringList &legendasUnidades()
{
    static const QStringList l = {
        QStringLiteral("H = Hora"),
        QStringLiteral("V = Valor"),
        QStringLiteral("0 = % s/Salario Base do Sindicato"),
        QStringLiteral("1 = % s/Salario Base Proporcional Dias"),
        QStringLiteral("B = % s/Salario Base Integral"),
        QStringLiteral("2 = % s/Salario Mínimo"),
        QStringLiteral("3 = % s/ Outro Código"),
        QStringLiteral("4 = Hora + Percentual Acumulado (HE)"),
        QStringLiteral("5 = Hora + Percentual (Adic.Not.)"),
        QStringLiteral("6 = % s/Salario Base (Dias Úteis)"),
        QStringLiteral("Z = % s/Salario Mínimo (Dias Úteis)"),
        QStringLiteral("7 = % s/Salario Base (Qtd Anos)"),
        QStringLiteral("A = % s/Salario Base (ATS Faixa Sindicato)"),
        QStringLiteral("8 = Hora(DEC) + Percentual Acum.(HE)"),
        QStringLiteral("9 = Hora(DEC) + Percentual (Adic.Not.)"),
        QStringLiteral("L = % s/Líquido (Rend.-Desc.) - Pensão"),
        QStringLiteral("P = % s/(Rendimento-(INSS+IRRF))-Pensão"),
        QStringLiteral("D = Dias"),
        QStringLiteral("S = % s/ Salário Base + Adicionais Totais"),
        QStringLiteral("E = % s/ Salário Base + Adicionais Específicos"),
        QStringLiteral("T = % s/Salário Base Dias Trabalhados "),
        QStringLiteral("G = % s/Salário Mínimo Dias Trabalhados"),
        QStringLiteral("W = % s/ 13º Salário"),
        QStringLiteral("F = Feriado (Dias)  (1/30 Salario Base(dobro)) "),
        QStringLiteral("J = Salário Base + Adicionais / Qtd Hs Trab * % * qtd hs intrajornada"),
        QStringLiteral("K = Horas {SB/(Horas trabalhadas/3)} (sobreaviso)")};
    return l;
}

const QStringList &legendasGrupos()
{
    static const QStringList l = {
        QStringLiteral("Salário Mensal (SM)"), QStringLiteral("Salário Horista (SH)"),
        QStringLiteral("Salário Transp. Autonomo (TA)"), QStringLiteral("Diferênça Salarial (DS)"),
        QStringLiteral("Horas Extras (HE)"), QStringLiteral("DSR-Descanso Sem.Rem.(Horista) (RH)"),
        QStringLiteral("RSR-Repouso Sem.Rem.(Mensal) (RM)"), QStringLiteral("Adicional Noturno (AN)"),
        QStringLiteral("Adiantamento 13º Sálario (3R)"), QStringLiteral("13º Sálario (13)"),
        QStringLiteral("13º Sálario Rescisao (R3)"), QStringLiteral("13º (Aviso-Prévio Indenizado) (DI)"),
        QStringLiteral("Férias (FE)"), QStringLiteral("Férias Vencidas (FV)"), QStringLiteral("Férias Indenizadas (FI)"),
        QStringLiteral("Férias (Aviso-Prévio Indenizado) (FP)"), QStringLiteral("1/3 Férias Normais (F1)"),
        QStringLiteral("1/3 Férias Indenizadas (F2)"), QStringLiteral("Abono Pecuniário (AP)"),
        QStringLiteral("1/3 Abono Pecuniário (A1)"), QStringLiteral("Salário Familia (SF)"),
        QStringLiteral("Afastamento Maternidade (AM)"), QStringLiteral("Afastamento Acidente Trabalho (AA)"),
        QStringLiteral("Afastamento Sem Remun(Doença/Outros) (AO)"), QStringLiteral("Licença Remunerada (LR)"),
        QStringLiteral("FGTS Rescisão (FR)"), QStringLiteral("MULTA FGTS (MF)"),
        QStringLiteral("Indeniz.Dias Faltantes-Recebidos (KR)"), QStringLiteral("Aviso Previo Indenizado (AI)"),
        QStringLiteral("Adiantamento (AD) "), QStringLiteral("Arredondamento - Rendimento (WR)"),
        QStringLiteral("ANT.DISS.ART.9 LEI 7238/84 (AC)"), QStringLiteral("Lucros Distribuídos (LD)"),
        QStringLiteral("Ajuste de Saldo Devedor (AS)"), QStringLiteral("OUTROS RENDIMENTOS (OR)"),
        QStringLiteral("  INSS Segurado (IN)"), QStringLiteral("  INSS Retenção (IA)"),
        QStringLiteral("  IR Retido na Fonte (IR) "), QStringLiteral("  Desconto de Adiantamento (DA)"),
        QStringLiteral("  Desconto Adiantamento 13º Sal.(3D)"), QStringLiteral("  Vale Transporte (VT)"),
        QStringLiteral("  Cesta Básica (CB)"), QStringLiteral("  Pensão Alimenticia (PA)"),
        QStringLiteral("  Plano de Saúde (PS)"), QStringLiteral("  Sindicato (SD)"),
        QStringLiteral("  Sindicato Admissional (SC)"), QStringLiteral("  Sindicato Anual (SA)"),
        QStringLiteral("  Faltas (FA)"), QStringLiteral("  Indeniz.Dias Faltantes-Descontado(KD)"),
        QStringLiteral("  Aviso Previo não Trabalhado (AT)"), QStringLiteral("  Arredondamento - Desconto (WD)"),
        QStringLiteral("  Faltas nas Férias (FF)"), QStringLiteral("  Afastamento Acidente Trabalho (AB)"),
        QStringLiteral("  Dedução Salário Maternidade (DM)"), QStringLiteral("  Despesas Médicas (ME)"),
        QStringLiteral("  OUTROS DESCONTOS (OD)")};
    return l;
}

const QStringList &grupos()
{
    // The code is the one in parentheses at the end of each caption.
    static const QStringList g = [] {
        QStringList codes;
        for (const QString &c : legendasGrupos()) {
            const QString t = c.trimmed();
            codes << t.mid(t.size() - 3, 2);
        }
        return codes;
    }();
    return g;
}

int posicaoGrupo(const QString &gprov)
{
    return grupos().indexOf(gprov.trimmed());
}

bool grupoDeRendimento(const QString &gprov)
{
    const int p = posicaoGrupo(gprov);
    return p < PrimeiroGrupoDesconto;
}

QString grupoPadrao(const QString &rd)
{
    return rd == QLatin1String("R") ? QStringLiteral("OR") : QStringLiteral("OD");
}

bool mostraComposicao(const QString &un)
{
    return un == QLatin1String("3") || un == QLatin1String("E");
}

static int valorCodigo(const QString &codch)
{
    bool ok = false;
    const int v = codch.trimmed().toInt(&ok);
    return ok ? v : -1;
}

Recusa validaGravacao(const Provento &p)
{
    const int cod = valorCodigo(p.codch);
    const bool desconto = p.rd == QLatin1String("D");
    const bool rendimento = p.rd == QLatin1String("R");
    if (desconto && grupoDeRendimento(p.gprov))
        return {QStringLiteral("Para TIPO DE PROVENTO igual a DESCONTO, o GRUPO DE PROVENTO não pode ser de rendimento!")};
    if (p.codch.size() != 3 || cod < 100)
        return {QStringLiteral("Código do PROVENTO tem que sar maior ou igual a 100!")};
    if (!desconto && !rendimento)
        return {QStringLiteral("TIPO DE PROVENTO não selecionado!")};
    if (rendimento && (cod < 100 || cod > 499))
        return {QStringLiteral("Para TIPO DE PROVENTO igual a RENDIMENTO, o código deve estar entre 100 e 499!")};
    if (desconto && (cod < 500 || cod > 999))
        return {QStringLiteral("Para TIPO DE PROVENTO igual a DESCONTO o código deve estar entre 500 e 999!")};
    if (posicaoGrupo(p.gprov) < 0)
        return {QStringLiteral("GRUPO DE PROVENTO não selecionado!")};
    if (!unidades().contains(p.un.trimmed()) || p.un.trimmed().isEmpty())
        return {QStringLiteral("UNIDADE não selecionado!")};
    if (p.un == QLatin1String("3") && p.codchr.trimmed().isEmpty())
        return {QStringLiteral("Para unidade = 3 é obrigatório do preenchimento do campo \" Código para Unidade = 3\"!"),
                true};
    return {};
}

QString tipoPorCodigo(const QString &codch)
{
    return codch > QLatin1String("499") ? QStringLiteral("D") : QStringLiteral("R");
}

bool limpaIncidencias(const QString &rd, const QString &descricao)
{
    return rd == QLatin1String("D") && !descricao.toUpper().startsWith(QLatin1String("PENS"));
}

const QStringList &colunasIncidencia()
{
    static const QStringList c = {QStringLiteral("INSS"),  QStringLiteral("IR"),   QStringLiteral("FGTS"),
                                  QStringLiteral("VERBAS_INFO"), QStringLiteral("ACMHE"), QStringLiteral("SBAN"),
                                  QStringLiteral("SBSI"),  QStringLiteral("SAL"),  QStringLiteral("RSR"),
                                  QStringLiteral("ADIC")};
    return c;
}

QStringList reparaTiposVazios(Database *db, Transaction *tr)
{
    struct Linha { QString codch, descricao; };
    QList<Linha> linhas;
    {
        Query q(db, tr);
        q.setSql(QStringLiteral("select CODCH, DESCRICAO from P_PTRD where RD is null or trim(RD) = '' order by CODCH"));
        q.open();
        while (!q.eof()) {
            linhas.append({q.asString(QStringLiteral("CODCH")), q.asString(QStringLiteral("DESCRICAO"))});
            q.next();
        }
        q.close();
    }
    QStringList feitos;
    for (const Linha &l : linhas) {
        const QString rd = tipoPorCodigo(l.codch);
        QString sql = QStringLiteral("update P_PTRD set RD = :rd");
        if (limpaIncidencias(rd, l.descricao))
            for (const QString &c : colunasIncidencia())
                sql += QStringLiteral(", %1 = ' '").arg(c);
        // A row another desk has repaired meanwhile is left as it made it.
        sql += QStringLiteral(" where CODCH = :cod and (RD is null or trim(RD) = '')");
        bool feito = false;
        try {
            kx::data::inSavepoint(db, tr, QStringLiteral("REPARA_RD"), [&] {
                Query u(db, tr);
                u.setSql(sql);
                u.setParam(QStringLiteral("rd"), rd);
                u.setParam(QStringLiteral("cod"), l.codch);
                u.exec();
                feito = u.rowsAffected() > 0;
            });
        } catch (const DbError &e) {
            // Another desk is writing the row right now (the same repair, or
            // its own kind): its write stands, a later opening sees to the rest.
            if (!e.isLockConflict())
                throw;
        }
        if (feito)
            feitos << l.codch;
    }
    return feitos;
}

QString validaNovoCodigo(const QString &novo, const QString &rd)
{
    const QString t = novo.trimmed();
    if (t.size() != 3)
        return QStringLiteral("É obrigatório o código conter 3 dígitos(###)!");
    const int cod = valorCodigo(t);
    if (rd == QLatin1String("R")) {
        if (cod < 100 || cod > 499)
            return QStringLiteral("Para TIPO DE PROVENTO igual a RENDIMENTO o código deve estar entre 100 e 499!");
    } else if (cod < 500 || cod > 999) {
        return QStringLiteral("Para TIPO DE PROVENTO igual a DESCONTO o código deve estar entre 500 e 999!");
    }
    return {};
}

QString mensagemCodigoExiste(const QString &novo)
{
    return QStringLiteral("Código ") + novo + QStringLiteral(" já existe! Escolha outro código.");
}

bool codigoExiste(Database *db, Transaction *tr, const QString &codch)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select count(*) from P_PTRD where CODCH = :cod"));
    q.setParam(QStringLiteral("cod"), codch);
    q.open();
    const bool existe = !q.eof() && q.value(0).toInt() > 0;
    q.close();
    return existe;
}

QString trocaNaComposicao(const QString &lista, const QString &antigo, const QString &novo)
{
    QStringList partes = lista.split(QLatin1Char(';'));
    for (QString &p : partes)
        if (p.trimmed() == antigo.trimmed())
            p = novo;
    return partes.join(QLatin1Char(';'));
}

QList<TrocaCodigo> trocaReferencias(Database *db, Transaction *tr, const QString &antigo, const QString &novo)
{
    static const QList<QPair<QString, QString>> referencias = {
        {QStringLiteral("P_MOVIMENTACAO"), QStringLiteral("CODCH")},
        {QStringLiteral("P_PROVENTOS"), QStringLiteral("CODCH")},
        {QStringLiteral("C_HISTORICO_CODCH"), QStringLiteral("CODCH")},
        {QStringLiteral("P_TOMADOR"), QStringLiteral("CODCH_RSR")},
        {QStringLiteral("P_TOMADOR"), QStringLiteral("CODCH_RSR1")}};
    QList<TrocaCodigo> feito;
    for (const auto &[tabela, coluna] : referencias) {
        Query u(db, tr);
        u.setSql(QStringLiteral("update %1 set %2 = :novo where %2 = :antigo").arg(tabela, coluna));
        u.setParam(QStringLiteral("novo"), novo);
        u.setParam(QStringLiteral("antigo"), antigo);
        u.exec();
        feito.append({tabela, coluna, u.rowsAffected()});
    }
    // Other items built on this one name it in their composition list.
    QList<QPair<QString, QString>> composicoes;
    {
        Query q(db, tr);
        q.setSql(QStringLiteral("select CODCH, CODCHR from P_PTRD where CODCHR containing :antigo"));
        q.setParam(QStringLiteral("antigo"), antigo);
        q.open();
        while (!q.eof()) {
            composicoes.append({q.asString(QStringLiteral("CODCH")), q.asString(QStringLiteral("CODCHR"))});
            q.next();
        }
        q.close();
    }
    TrocaCodigo comp{QStringLiteral("P_PTRD"), QStringLiteral("CODCHR"), 0};
    for (const auto &[cod, lista] : composicoes) {
        const QString nova = trocaNaComposicao(lista, antigo, novo);
        if (nova == lista)
            continue;
        Query u(db, tr);
        u.setSql(QStringLiteral("update P_PTRD set CODCHR = :lista where CODCH = :cod"));
        u.setParam(QStringLiteral("lista"), nova);
        u.setParam(QStringLiteral("cod"), cod);
        u.exec();
        ++comp.linhas;
    }
    feito.append(comp);
    return feito;
}

QList<TrocaCodigo> alteraCodigoProvento(Database *db, Transaction *tr, const QString &antigo, const QString &novo,
                                        const std::function<void()> &gravaItem)
{
    auto executa = [db, tr](const QString &sql) {
        Query q(db, tr);
        q.setSql(sql);
        q.exec();
    };
    executa(QStringLiteral("savepoint TROCA_CODCH"));
    try {
        QList<TrocaCodigo> feito = trocaReferencias(db, tr, antigo, novo);
        if (gravaItem) {
            gravaItem();
        } else {
            Query u(db, tr);
            u.setSql(QStringLiteral("update P_PTRD set CODCH = :novo where CODCH = :antigo"));
            u.setParam(QStringLiteral("novo"), novo);
            u.setParam(QStringLiteral("antigo"), antigo);
            u.exec();
        }
        executa(QStringLiteral("release savepoint TROCA_CODCH"));
        return feito;
    } catch (...) {
        executa(QStringLiteral("rollback to savepoint TROCA_CODCH"));
        executa(QStringLiteral("release savepoint TROCA_CODCH"));
        throw;
    }
}

QString linhaAlteracao(const LinhaProvento &l, const QDateTime &quando)
{
    return QStringLiteral("Alteração na Tabela Proventos(Post) código(INSS/FGTS/IR/UN/RUB.ESOCIAL: ") + l.codch
           + QLatin1Char('-') + l.descricao + QLatin1Char('-') + l.gprov + QLatin1Char('-') + l.un + QLatin1Char('-')
           + l.inss + QLatin1Char('-') + l.fgts + QLatin1Char('-') + l.ir + QLatin1Char('-') + l.rubricaEsocial
           + QStringLiteral(" no dia ") + kx::data::logMoment(quando) + QStringLiteral(" (confirmado pelo usuário)");
}

QString linhaExclusao(const QString &codch, const QString &descricao, const QDateTime &quando)
{
    return QStringLiteral("Deletado Tabela Proventos código: ") + codch + QLatin1Char('-') + descricao
           + QStringLiteral(" no dia ") + kx::data::logMoment(quando) + QStringLiteral(" (confirmado pelo usuário)");
}

QString senhaSuportePadrao(const QDate &hoje)
{
    return hoje.toString(QStringLiteral("ddMM"));
}

bool confereSenhaSuporte(const QString &digitada, const QString &hashGuardado, const QDate &hoje)
{
    if (digitada.isEmpty())
        return false;
    if (!hashGuardado.isEmpty())
        return kx::senhaEmHash(hashGuardado) && kx::confereSenha(digitada, hashGuardado);
    return digitada == senhaSuportePadrao(hoje);
}

static QString juntaMarcados(const QStringList &valores, const QStringList &nomes)
{
    QStringList r;
    for (int i = 0; i < valores.size(); ++i)
        if (valores[i] == QLatin1String("S"))
            r << nomes[i];
    return r.join(QStringLiteral(" - "));
}

QString textoIncide(const QString &inss, const QString &fgts, const QString &ir)
{
    return juntaMarcados({inss, fgts, ir}, {QStringLiteral("INSS"), QStringLiteral("FGTS"), QStringLiteral("IR")});
}

QString textoMedia(const QString &fe13)
{
    if (fe13 == QLatin1String("V"))
        return QStringLiteral("Fixa Valor");
    if (fe13 == QLatin1String("M"))
        return QStringLiteral("Calcula Média");
    return QStringLiteral("Não Calcula Média");
}

QString textoCompoe(const QString &acmhe, const QString &sban, const QString &sbsi, const QString &sal)
{
    return juntaMarcados({acmhe, sban, sbsi, sal},
                         {QStringLiteral("Hora Extra"), QStringLiteral("Adicional Noturno"),
                          QStringLiteral("Contribuição Sindical"), QStringLiteral("Adiantamento")});
}

} // namespace kx::registers::ptrd
