#include "taxes/ImportaRais.h"

#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QProgressDialog>

#include <optional>
#include <stdexcept>

namespace kx::taxes::rais {

namespace {

struct CampoLeitura
{
    const char *nome;
    int inicio;
    int largura;
};

// The establishment record.
const CampoLeitura Estabelecimento[] = {
    {"inscricao", 7, 14}, {"razao", 24, 40},   {"endereco", 76, 40}, {"numero", 116, 6},  {"complemento", 122, 21},
    {"bairro", 143, 19},  {"cep", 162, 8},     {"cidade", 177, 30},  {"estado", 207, 2},  {"telefone", 209, 10},
    {"cnae", 264, 7},     {"natuj", 271, 4},   {"ano", 298, 4},      {"porte", 302, 1},   {"simples", 303, 1},
};

// The employment-bond record.
const CampoLeitura Vinculo[] = {
    {"mat", 3, 4},          {"pis", 24, 11},       {"nome", 35, 52},      {"nascimento", 87, 8}, {"codnac", 95, 2},
    {"gi", 102, 1},         {"cpf", 103, 11},      {"nctps", 114, 8},     {"sctps", 122, 5},     {"admissao", 127, 8},
    {"coda", 135, 1},       {"salario", 137, 9},   {"tipoSalario", 146, 1}, {"horas", 147, 2},   {"cbo", 149, 6},
    {"vinculo", 155, 2},    {"causa", 157, 2},     {"demissao", 159, 4},  {"decimo1", 271, 9},   {"mes1", 280, 2},
    {"decimo2", 282, 9},    {"mes2", 291, 2},      {"raca", 293, 1},      {"dfisico", 294, 1},   {"sexo", 306, 1},
    {"fi", 340, 8},         {"mf", 378, 8},        {"sa", 444, 8},
};

QString pedaco(const QString &s, int inicio, int largura)
{
    return s.mid(inicio - 1, largura);
}

// A field that does not convert skips its record with this reason.
struct NaoConverte : std::runtime_error
{
    explicit NaoConverte(const QString &motivo) : std::runtime_error(motivo.toStdString()), motivo(motivo) {}
    QString motivo;
};

bool soDigitos(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

int inteiro(const QString &valor, const char *campo)
{
    const QString t = valor.trimmed();
    if (!soDigitos(t))
        throw NaoConverte(QStringLiteral("%1 inválido (\"%2\")").arg(QString::fromUtf8(campo), valor));
    return t.toInt();
}

// An amount in centavos; blank counts as zero.
double valor(const QString &texto, const char *campo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    if (!soDigitos(t))
        throw NaoConverte(QStringLiteral("%1 inválido (\"%2\")").arg(QString::fromUtf8(campo), texto));
    return t.toLongLong() / 100.0;
}

QDate dataCompleta(const QString &ddmmaaaa, const char *campo)
{
    const QDate d = QDate::fromString(ddmmaaaa.trimmed(), QStringLiteral("ddMMyyyy"));
    if (!d.isValid())
        throw NaoConverte(QStringLiteral("%1 inválida (\"%2\")").arg(QString::fromUtf8(campo), ddmmaaaa));
    return d;
}

QDate dataDoAno(const QString &ddmm, int ano, const char *campo)
{
    const QDate d = QDate::fromString(ddmm.trimmed() + QString::number(ano).rightJustified(4, QLatin1Char('0')),
                                      QStringLiteral("ddMMyyyy"));
    if (!d.isValid())
        throw NaoConverte(QStringLiteral("%1 inválida (\"%2\")").arg(QString::fromUtf8(campo), ddmm));
    return d;
}

QDate ultimoDia(int ano, int mes, const char *campo)
{
    if (mes < 1 || mes > 12)
        throw NaoConverte(QStringLiteral("mês de %1 inválido (%2)").arg(QString::fromUtf8(campo)).arg(mes));
    return QDate(ano, mes, QDate(ano, mes, 1).daysInMonth());
}

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

} // namespace

QString formataInscricao(const QString &q)
{
    if (q.mid(11, 3) == QLatin1String("000"))
        return q.mid(0, 3) + QLatin1Char('.') + q.mid(3, 3) + QLatin1Char('.') + q.mid(6, 3) + QLatin1Char('-') +
               q.mid(9, 2);
    // The CEI in its usual mask, as the other registers keep it.
    if (q.mid(12, 2) == QLatin1String("00"))
        return q.mid(0, 2) + QLatin1Char('.') + q.mid(2, 3) + QLatin1Char('.') + q.mid(5, 5) + QLatin1Char('/') +
               q.mid(10, 2);
    return q.mid(0, 2) + QLatin1Char('.') + q.mid(2, 3) + QLatin1Char('.') + q.mid(5, 3) + QLatin1Char('/') +
           q.mid(8, 4) + QLatin1Char('-') + q.mid(12, 2);
}

QString formataCep(const QString &oito)
{
    return oito.left(5) + QLatin1Char('-') + oito.mid(5, 3);
}

QString formataTelefone(const QString &dez)
{
    return QLatin1Char('(') + dez.left(2) + QLatin1Char(')') + dez.mid(2, 4) + QLatin1Char('-') + dez.mid(6, 4);
}

QString formataCnae(const QString &sete)
{
    return sete.left(4) + QLatin1Char('-') + sete.mid(4, 1) + QLatin1Char('/') + sete.mid(5, 2);
}

QString formataNatuj(const QString &quatro)
{
    return quatro.left(3) + QLatin1Char('-') + quatro.mid(3, 1);
}

QString formataPis(const QString &onze)
{
    return onze.left(3) + QLatin1Char('.') + onze.mid(3, 5) + QLatin1Char('.') + onze.mid(8, 2) + QLatin1Char('-') +
           onze.mid(10, 1);
}

QString formataCpf(const QString &onze)
{
    return onze.left(3) + QLatin1Char('.') + onze.mid(3, 3) + QLatin1Char('.') + onze.mid(6, 3) + QLatin1Char('-') +
           onze.mid(9, 2);
}

QString formataCbo(const QString &seis)
{
    return seis.left(4) + QLatin1Char('-') + seis.mid(4, 2);
}

QHash<QString, QString> camposRegistro(const QString &linha)
{
    QHash<QString, QString> c;
    const QString tipo = pedaco(linha, 23, 1);
    if (tipo == QLatin1String("1")) {
        for (const CampoLeitura &f : Estabelecimento)
            c.insert(QLatin1String(f.nome), pedaco(linha, f.inicio, f.largura));
    } else if (tipo == QLatin1String("2")) {
        for (const CampoLeitura &f : Vinculo)
            c.insert(QLatin1String(f.nome), pedaco(linha, f.inicio, f.largura));
        for (int m = 1; m <= 12; ++m)
            c.insert(QStringLiteral("mes%1").arg(m, 2, 10, QLatin1Char('0')), pedaco(linha, 163 + 9 * (m - 1), 9));
        for (int i = 0; i < 3; ++i) {
            const int p = 307 + 10 * i;
            c.insert(QStringLiteral("afastamento%1").arg(i), pedaco(linha, p, 2));
            c.insert(QStringLiteral("inicio%1").arg(i), pedaco(linha, p + 2, 4));
            c.insert(QStringLiteral("fim%1").arg(i), pedaco(linha, p + 6, 4));
        }
    }
    if (!c.isEmpty())
        c.insert(QStringLiteral("tipo"), tipo);
    return c;
}

QString ResumoImportacao::texto() const
{
    QString t = QStringLiteral("Importação da RAIS concluída.\n\nEmpresas incluídas: %1\nEmpresas já cadastradas: %2\n"
                               "Empregados incluídos: %3\nRegistros não importados: %4")
                    .arg(empresasCriadas.size())
                    .arg(empresasEncontradas.size())
                    .arg(empregadosCriados)
                    .arg(ignorados.size());
    if (!empresasCriadas.isEmpty())
        t += QStringLiteral("\n\nIncluídas: ") + empresasCriadas.join(QStringLiteral(", "));
    if (!empresasEncontradas.isEmpty())
        t += QStringLiteral("\nJá cadastradas: ") + empresasEncontradas.join(QStringLiteral(", "));
    if (!ignorados.isEmpty())
        t += QStringLiteral("\n\n") + ignorados.join(QLatin1Char('\n'));
    return t;
}

// ---------------------------------------------------------------------------

struct ImportaRais::Estado
{
    ResumoImportacao resumo;
    std::optional<int> empresa; // the company of the last establishment record
    int ano = 0;
    QString cnae;
    // The payroll items of the termination groups, by group.
    QHash<QString, QString> itemDoGrupo;
};

ImportaRais::ImportaRais(TDM &dm)
    : m_dm(dm)
{
}

ResumoImportacao ImportaRais::importa(const QStringList &linhas, const std::function<void(int)> &progresso)
{
    Estado e;
    {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select CODCH, GPROV from P_PTRD where GPROV in ('FI', 'MF', 'SA') order by CODCH"));
        for (q.open(); !q.eof(); q.next()) {
            const QString grupo = q.asString(QStringLiteral("GPROV")).trimmed();
            if (!e.itemDoGrupo.contains(grupo))
                e.itemDoGrupo.insert(grupo, q.asString(QStringLiteral("CODCH")));
        }
    }
    // The main window's company list is given back as it was.
    Dataset *empresas = m_dm.OS_Empresas;
    const bool aberta = empresas->isOpen();
    const QString sql = empresas->selectSql();
    QVariantMap params;
    for (const QString &p : empresas->paramNames())
        params.insert(p, empresas->param(p));
    const QVariant atual = aberta && empresas->hasCurrentRow() ? empresas->value(QStringLiteral("COD_EMP")) : QVariant();

    try {
        for (int i = 0; i < linhas.size(); ++i) {
            if (progresso)
                progresso(int((i + 1) * 100 / linhas.size()));
            int n = i;
            // A "*" line stands for the line after it.
            if (linhas[i].startsWith(QLatin1Char('*'))) {
                if (i + 1 >= linhas.size())
                    break;
                n = ++i;
            }
            const QHash<QString, QString> c = camposRegistro(linhas[n]);
            const QString tipo = c.value(QStringLiteral("tipo"));
            try {
                if (tipo == QLatin1String("1"))
                    estabelecimento(e, c, n + 1);
                else if (tipo == QLatin1String("2"))
                    vinculo(e, c, n + 1);
            } catch (const NaoConverte &erro) {
                e.resumo.ignorados << QStringLiteral("Linha %1: %2").arg(n + 1).arg(erro.motivo);
                if (tipo == QLatin1String("1"))
                    e.empresa.reset(); // its employees have no company to go to
            }
        }
    } catch (...) {
        kx::data::reabre(empresas, {sql, params});
        throw;
    }
    if (aberta) {
        kx::data::reabre(empresas, {sql, params});
        if (atual.isValid())
            empresas->locate(QStringLiteral("COD_EMP"), atual);
    } else {
        empresas->close();
    }
    return e.resumo;
}

void ImportaRais::estabelecimento(Estado &e, const QHash<QString, QString> &c, int linha)
{
    e.empresa.reset();
    e.ano = inteiro(c.value(QStringLiteral("ano")), "ano-base");
    e.cnae = c.value(QStringLiteral("cnae"));
    const QString bruta = c.value(QStringLiteral("inscricao"));
    if (!soDigitos(bruta))
        throw NaoConverte(QStringLiteral("inscrição do estabelecimento inválida (\"%1\")").arg(bruta));
    const QString inscricao = formataInscricao(bruta);
    const QString razao = c.value(QStringLiteral("razao")).trimmed();

    // The company is the one with this registration, never one whose name
    // merely contains the name read.
    QList<QPair<int, QString>> mesmas;
    {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select COD_EMP, RAZAO_SOCIAL, CPF_CNPJ from O_EMPRESA order by COD_EMP"));
        for (q.open(); !q.eof(); q.next())
            if (SoDigitos(q.asString(QStringLiteral("CPF_CNPJ"))) == SoDigitos(inscricao))
                mesmas.append({q.value(0).toInt(), q.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed()});
    }
    if (!mesmas.isEmpty()) {
        e.empresa = mesmas.first().first;
        e.resumo.empresasEncontradas << QStringLiteral("%1 - %2").arg(mesmas.first().first).arg(mesmas.first().second);
        if (mesmas.size() > 1)
            e.resumo.ignorados << QStringLiteral("Linha %1: inscrição %2 cadastrada em %3 empresas; usada a de código %4")
                                      .arg(linha)
                                      .arg(inscricao)
                                      .arg(mesmas.size())
                                      .arg(mesmas.first().first);
        return;
    }

    const QString simples = [&] {
        const QString s = c.value(QStringLiteral("simples"));
        if (s == QLatin1String("1"))
            return QStringLiteral("2");
        if (s == QLatin1String("2"))
            return QStringLiteral("1");
        return s;
    }();
    Dataset *emp = m_dm.OS_Empresas;
    kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RAIS"), [&] {
        kx::data::reabre(emp, {QStringLiteral("select * from O_EMPRESA where COD_EMP = -1"), {}});
        emp->append();
        try {
            emp->setValue(QStringLiteral("CPF_CNPJ"), inscricao);
            emp->setValue(QStringLiteral("RAZAO_SOCIAL"), c.value(QStringLiteral("razao")));
            emp->setValue(QStringLiteral("ENDERECO"), c.value(QStringLiteral("endereco")));
            emp->setValue(QStringLiteral("NUMERO"), c.value(QStringLiteral("numero")));
            emp->setValue(QStringLiteral("COMPLEMENTO"), c.value(QStringLiteral("complemento")));
            emp->setValue(QStringLiteral("BAIRRO"), c.value(QStringLiteral("bairro")));
            emp->setValue(QStringLiteral("CEP"), formataCep(c.value(QStringLiteral("cep"))));
            emp->setValue(QStringLiteral("CIDADE"), c.value(QStringLiteral("cidade")));
            emp->setValue(QStringLiteral("ESTADO"), c.value(QStringLiteral("estado")));
            emp->setValue(QStringLiteral("TELEFONES"), formataTelefone(c.value(QStringLiteral("telefone"))));
            emp->setValue(QStringLiteral("ATIVI"), formataCnae(c.value(QStringLiteral("cnae"))));
            emp->setValue(QStringLiteral("NATUJ"), formataNatuj(c.value(QStringLiteral("natuj"))));
            emp->setValue(QStringLiteral("PORTE"),
                          c.value(QStringLiteral("porte")) == QLatin1String("1") ? QStringLiteral("S") : QStringLiteral("N"));
            emp->setValue(QStringLiteral("TEMPS"), simples);
            if (simples == QLatin1String("2")) {
                emp->setValue(QStringLiteral("CODGPS"), QStringLiteral("2003"));
                emp->setValue(QStringLiteral("MMEPES"), QStringLiteral("S"));
            } else {
                emp->setValue(QStringLiteral("CODGPS"), QStringLiteral("2100"));
                emp->setValue(QStringLiteral("MMEPES"), QStringLiteral("N"));
                emp->setValue(QStringLiteral("PMIC"), QStringLiteral("T"));
            }
            emp->setValue(QStringLiteral("CODREC"), QStringLiteral("115"));
            emp->setValue(QStringLiteral("MASCARA"), QStringLiteral("9.9.9.99.999   "));
            emp->post();
        } catch (...) {
            emp->cancel();
            throw;
        }
    });
    m_dm.Tran_Main->commitRetaining();
    e.empresa = emp->value(QStringLiteral("COD_EMP")).toInt();
    e.resumo.empresasCriadas << QStringLiteral("%1 - %2").arg(*e.empresa).arg(razao);
}

void ImportaRais::vinculo(Estado &e, const QHash<QString, QString> &c, int linha)
{
    Q_UNUSED(linha)
    if (!e.empresa)
        throw NaoConverte(QStringLiteral("empregado sem estabelecimento antes dele no arquivo"));
    const int codEmp = *e.empresa;
    const QString nome = c.value(QStringLiteral("nome")).trimmed();
    const QString pis = c.value(QStringLiteral("pis"));
    const QString cpf = c.value(QStringLiteral("cpf"));

    // Found by PIS, then by CPF: a name is no key.
    {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select MAT, EMPREGADO, PIS, CPF from P_FOLHA where COD_EMP = :emp"));
        q.setParam(QStringLiteral("emp"), codEmp);
        QString porCpf;
        for (q.open(); !q.eof(); q.next()) {
            const QString mat = q.asString(QStringLiteral("MAT")).trimmed();
            if (soDigitos(pis.trimmed()) && pis.trimmed().toLongLong() > 0 &&
                SoDigitos(q.asString(QStringLiteral("PIS"))) == pis.trimmed())
                throw NaoConverte(QStringLiteral("%1 já cadastrado (PIS, matrícula %2)").arg(nome, mat));
            if (porCpf.isEmpty() && soDigitos(cpf.trimmed()) && cpf.trimmed().toLongLong() > 0 &&
                SoDigitos(q.asString(QStringLiteral("CPF"))) == cpf.trimmed())
                porCpf = mat;
        }
        if (!porCpf.isEmpty())
            throw NaoConverte(QStringLiteral("%1 já cadastrado (CPF, matrícula %2)").arg(nome, porCpf));
    }

    const QString anoAdmissao = pedaco(c.value(QStringLiteral("admissao")), 5, 4).trimmed();
    if (anoAdmissao.isEmpty() || anoAdmissao.toInt() <= 1)
        throw NaoConverte(QStringLiteral("%1 sem ano de admissão").arg(nome));

    // Everything converted before anything is written.
    const QString mat = c.value(QStringLiteral("mat"));
    const QDate admissao = dataCompleta(c.value(QStringLiteral("admissao")), "data de admissão");
    std::optional<QDate> nascimento;
    const QString anoNascimento = pedaco(c.value(QStringLiteral("nascimento")), 5, 4).trimmed();
    if (!anoNascimento.isEmpty() && anoNascimento.toInt() > 1)
        nascimento = dataCompleta(c.value(QStringLiteral("nascimento")), "data de nascimento");
    std::optional<QDate> demissao;
    const QString ddmm = c.value(QStringLiteral("demissao")).trimmed();
    if (!ddmm.isEmpty() && ddmm.toInt() > 1)
        demissao = dataDoAno(ddmm, e.ano, "data de demissão");
    const int mesDemissao = ddmm.isEmpty() ? 0 : inteiro(pedaco(c.value(QStringLiteral("demissao")), 3, 2), "mês de demissão");
    const double salario = valor(c.value(QStringLiteral("salario")), "salário contratual");
    const double horas = c.value(QStringLiteral("horas")).trimmed().isEmpty() ? 0 : inteiro(c.value(QStringLiteral("horas")), "horas semanais");

    struct Afastamento
    {
        QString causa;
        std::optional<QDate> inicio, fim;
    };
    QList<Afastamento> afastamentos;
    for (int i = 0; i < 3; ++i) {
        const QString causa = c.value(QStringLiteral("afastamento%1").arg(i));
        if (causa.trimmed() == QLatin1String("00") || causa.trimmed().isEmpty())
            continue;
        Afastamento a;
        a.causa = causa;
        const QString ini = c.value(QStringLiteral("inicio%1").arg(i)).trimmed();
        const QString fim = c.value(QStringLiteral("fim%1").arg(i)).trimmed();
        if (ini != QLatin1String("0000") && !ini.isEmpty())
            a.inicio = dataDoAno(ini, e.ano, "início do afastamento");
        if (fim != QLatin1String("0000") && !fim.isEmpty())
            a.fim = dataDoAno(fim, e.ano, "fim do afastamento");
        afastamentos << a;
    }

    struct Resultado
    {
        QString codch, tipo;
        double valor = 0;
        QDate data;
    };
    QList<Resultado> resultados;
    for (int m = 1; m <= 12; ++m) {
        const double v = valor(c.value(QStringLiteral("mes%1").arg(m, 2, 10, QLatin1Char('0'))), "remuneração do mês");
        if (v > 0)
            resultados << Resultado{QStringLiteral("100"), QStringLiteral("M"), v, ultimoDia(e.ano, m, "remuneração")};
    }
    const double primeira = valor(c.value(QStringLiteral("decimo1")), "1ª parcela do 13º");
    if (primeira > 0) {
        const int mes = c.value(QStringLiteral("mes1")).trimmed().isEmpty() ? 0 : inteiro(c.value(QStringLiteral("mes1")), "mês da 1ª parcela");
        resultados << Resultado{QStringLiteral("256"), QStringLiteral("D"), primeira,
                                ultimoDia(e.ano, mes < 1 ? 11 : mes, "1ª parcela do 13º")};
    }
    const double segunda = valor(c.value(QStringLiteral("decimo2")), "parcela final do 13º");
    if (segunda > 0)
        resultados << Resultado{QStringLiteral("250"), QStringLiteral("D"), segunda,
                                ultimoDia(e.ano, inteiro(c.value(QStringLiteral("mes2")), "mês da parcela final"),
                                          "parcela final do 13º")};
    const struct
    {
        const char *campo, *grupo, *tipo;
        int mesPadrao;
    } rescisao[] = {{"fi", "FI", "R", 0}, {"mf", "MF", " ", 0}, {"sa", "SA", " ", 3}};
    for (const auto &r : rescisao) {
        const double v = valor(c.value(QLatin1String(r.campo)), r.grupo);
        if (v <= 0)
            continue;
        const int mes = mesDemissao < 1 ? r.mesPadrao : mesDemissao;
        resultados << Resultado{e.itemDoGrupo.value(QLatin1String(r.grupo)), QLatin1String(r.tipo), v,
                                ultimoDia(e.ano, mes, r.grupo)};
    }
    const double entrada = c.value(QStringLiteral("salario")).trimmed().isEmpty()
                               ? valor(c.value(QStringLiteral("mes01")), "remuneração de janeiro")
                               : salario;

    // The rows go in through the data module, which stamps company, user and
    // employee; the working company is this establishment's for the while.
    kx::data::reabre(m_dm.OS_Empresas, {QStringLiteral("select * from O_EMPRESA where COD_EMP = :emp"),
                                        {{QStringLiteral("emp"), codEmp}}});
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RAIS"), [&] {
            auto grava = [](Dataset *ds, const std::function<void()> &campos) {
                ds->append();
                try {
                    campos();
                    ds->post();
                } catch (...) {
                    ds->cancel();
                    throw;
                }
            };
            Dataset *folha = m_dm.PS_Folha;
            kx::data::reabre(folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = :emp and MAT = :mat"),
                                     {{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}}});
            grava(folha, [&] {
                folha->setValue(QStringLiteral("MAT"), mat);
                folha->setValue(QStringLiteral("PIS"), formataPis(pis));
                folha->setValue(QStringLiteral("EMPREGADO"), c.value(QStringLiteral("nome")));
                if (nascimento)
                    folha->setValue(QStringLiteral("DAT_NAS"), meiaNoite(*nascimento));
                folha->setValue(QStringLiteral("CODNAC"), c.value(QStringLiteral("codnac")));
                folha->setValue(QStringLiteral("GI"), c.value(QStringLiteral("gi")));
                folha->setValue(QStringLiteral("CPF"), formataCpf(cpf));
                folha->setValue(QStringLiteral("NCTPS"), c.value(QStringLiteral("nctps")));
                folha->setValue(QStringLiteral("SCTPS"), c.value(QStringLiteral("sctps")));
                folha->setValue(QStringLiteral("ADMISSAO"), meiaNoite(admissao));
                folha->setValue(QStringLiteral("CODA"), c.value(QStringLiteral("coda")) + QLatin1Char('0'));
                folha->setValue(QStringLiteral("SB"), salario);
                folha->setValue(QStringLiteral("COD_SALARIO"), c.value(QStringLiteral("tipoSalario")) == QLatin1String("5")
                                                                  ? QStringLiteral("H")
                                                                  : QStringLiteral("M"));
                folha->setValue(QStringLiteral("QTD_SAL"), horas);
                folha->setValue(QStringLiteral("CBO"), formataCbo(c.value(QStringLiteral("cbo"))));
                folha->setValue(QStringLiteral("VINCULO"), c.value(QStringLiteral("vinculo")));
                folha->setValue(QStringLiteral("CAUSA"), c.value(QStringLiteral("causa")));
                if (demissao)
                    folha->setValue(QStringLiteral("DEMISSAO"), meiaNoite(*demissao));
                folha->setValue(QStringLiteral("RACA"), c.value(QStringLiteral("raca")));
                folha->setValue(QStringLiteral("DFISICO"), c.value(QStringLiteral("dfisico")));
                folha->setValue(QStringLiteral("SEXO"), c.value(QStringLiteral("sexo")));
                folha->setValue(QStringLiteral("ATIVO"), QStringLiteral("S"));
                folha->setValue(QStringLiteral("CAT"), 1);
                folha->setValue(QStringLiteral("ECTPS"), QStringLiteral("ES"));
                folha->setValue(QStringLiteral("AGNO"), QStringLiteral("0"));
                folha->setValue(QStringLiteral("COD_HORARIO"), QStringLiteral("M"));
                folha->setValue(QStringLiteral("SINDICALIZADO"), QStringLiteral("S"));
                if (e.cnae.startsWith(QLatin1String("81")))
                    folha->setValue(QStringLiteral("CDSIND"), QStringLiteral("SL"));
            });

            Dataset *afast = m_dm.PS_Afast;
            kx::data::reabre(afast, {QStringLiteral("select * from P_AFASTAMENTO where COD_EMP = :emp and MAT = :mat"),
                                     {{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}}});
            for (const Afastamento &a : afastamentos)
                grava(afast, [&] {
                    afast->setValue(QStringLiteral("MAT"), mat);
                    afast->setValue(QStringLiteral("AFICA"), a.causa);
                    if (a.inicio)
                        afast->setValue(QStringLiteral("AFI"), meiaNoite(*a.inicio));
                    if (a.fim)
                        afast->setValue(QStringLiteral("AFF"), meiaNoite(*a.fim));
                });

            Dataset *mov = m_dm.PS_Mov;
            kx::data::reabre(mov, {QStringLiteral("select * from P_MOVIMENTACAO where COD_EMP = :emp and MAT = :mat"),
                                   {{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}}});
            if (mov->isEmpty() && entrada > 0)
                grava(mov, [&] {
                    mov->setValue(QStringLiteral("CODCH"), QStringLiteral("100"));
                    mov->setValue(QStringLiteral("MAT"), mat);
                    mov->setValue(QStringLiteral("QTD"), entrada);
                    mov->setValue(QStringLiteral("FIXO"), QStringLiteral("S"));
                    mov->setValue(QStringLiteral("DATAM"), meiaNoite(QDate(e.ano, 1, 31)));
                });

            Dataset *prov = m_dm.PS_Prov;
            kx::data::reabre(prov, {QStringLiteral("select * from P_PROVENTOS where COD_EMP = :emp and MAT = :mat"),
                                    {{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}}});
            if (prov->isEmpty())
                for (const Resultado &r : resultados)
                    grava(prov, [&] {
                        prov->setValue(QStringLiteral("MAT"), mat);
                        if (!r.codch.isEmpty())
                            prov->setValue(QStringLiteral("CODCH"), r.codch);
                        prov->setValue(QStringLiteral("TIPO"), r.tipo);
                        prov->setValue(QStringLiteral("VALOR"), r.valor);
                        prov->setValue(QStringLiteral("DATAP"), meiaNoite(r.data));
                    });
        });
    } catch (const DbError &erro) {
        // A registration number already used in the company, say.
        throw NaoConverte(QStringLiteral("%1 não gravado: %2").arg(nome, erro.message()));
    }
    m_dm.Tran_Main->commitRetaining();
    ++e.resumo.empregadosCriados;
}

// ---------------------------------------------------------------------------

void importaRaisInterativo(QWidget *parent)
{
    const QString arquivo = kx::ui::dialogs().openFile(QStringLiteral("Importação de dados da RAIS"),
                                                       kx::sys::programFolder(),
                                                       QStringLiteral("Arquivos da RAIS (R*.txt)|R*.txt"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não foi possível abrir o arquivo ") + arquivo);
        return;
    }
    QStringList linhas = kx::win1252::decode(f.readAll()).split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QProgressDialog barra(QStringLiteral("Importando a RAIS..."), QString(), 0, 100, parent);
    barra.setWindowTitle(QStringLiteral("Importação de dados da RAIS"));
    barra.setMinimumDuration(500);
    ImportaRais importa(*DM);
    const ResumoImportacao resumo = importa.importa(linhas, [&barra](int p) { barra.setValue(p); });
    barra.reset();
    kx::ui::dialogs().message(kx::ui::MessageKind::Information, resumo.texto());
}

} // namespace kx::taxes::rais
