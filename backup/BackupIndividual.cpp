#include "backup/BackupIndividual.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>

#include <cmath>

namespace kx::backup {

namespace {

using E = Escrita;
using L = Leitura;

kx::arquivo::Formato formatoDe(Escrita e)
{
    switch (e) {
    case Escrita::Normalizado:
    case Escrita::Data:
        return kx::arquivo::Formato::Texto;
    case Escrita::Zeros:
        return kx::arquivo::Formato::Zeros;
    case Escrita::Brancos:
        return kx::arquivo::Formato::Brancos;
    case Escrita::Texto:
    case Escrita::Aparado:
    case Escrita::Numero:
        break;
    }
    return kx::arquivo::Formato::Esquerda;
}

QString pontua(const QString &digitos, std::initializer_list<std::pair<int, QChar>> marcas)
{
    QString r;
    int de = 0;
    for (const auto &[ate, marca] : marcas) {
        r += digitos.mid(de, ate - de) + marca;
        de = ate;
    }
    return r + digitos.mid(de);
}

} // namespace

int SecaoIndividual::largura() const
{
    int n = 0;
    for (const CampoSecao &c : campos)
        n += c.largura + 1;
    return n - 1 + brancosNoFim;
}

kx::arquivo::Layout SecaoIndividual::layout() const
{
    kx::arquivo::Layout l;
    int inicio = 1;
    for (int i = 0; i < campos.size(); ++i) {
        const CampoSecao &c = campos[i];
        l.push_back({inicio, c.largura, formatoDe(c.escrita), c.coluna});
        inicio += c.largura;
        const int brancos = i + 1 < campos.size() ? 1 : brancosNoFim;
        if (brancos > 0) {
            l.push_back({inicio, brancos, kx::arquivo::Formato::Brancos, QString()});
            inicio += brancos;
        }
    }
    return l;
}

const SecaoIndividual &secaoEmpresas()
{
    static const SecaoIndividual s{
        QStringLiteral("O_EMPRESAS"), 20, true, true, QStringLiteral("O_EMPRESA"),
        {{QStringLiteral("COD_EMP"), 6, E::Aparado, L::Codigo},
         {QStringLiteral("RAZAO_SOCIAL"), 50},
         {QStringLiteral("CPF_CNPJ"), 18},
         {QStringLiteral("INSCRICAO_ESTADUAL"), 20},
         {QStringLiteral("INSCRICAO_MUNICIPAL"), 20},
         {QStringLiteral("RJUNTA"), 11},
         {QStringLiteral("ENDERECO"), 30},
         {QStringLiteral("NUMERO"), 6},
         {QStringLiteral("COMPLEMENTO"), 30},
         {QStringLiteral("BAIRRO"), 30},
         {QStringLiteral("CIDADE"), 30},
         {QStringLiteral("ESTADO"), 2},
         {QStringLiteral("TELEFONES"), 30},
         {QStringLiteral("RESERVADO"), 15, E::Brancos, L::Ignora},
         {QStringLiteral("CEP"), 9},
         {QStringLiteral("CODGPS"), 4},
         {QStringLiteral("FPAS"), 3},
         {QStringLiteral("NATUJ"), 5},
         {QStringLiteral("CODTER"), 4},
         {QStringLiteral("PERTER"), 3, E::Numero, L::Numero},
         {QStringLiteral("PAT"), 3, E::Brancos, L::Numero},
         {QStringLiteral("CODREC"), 3},
         {QStringLiteral("ATIVI"), 9},
         {QStringLiteral("SMPG"), 6, E::Numero, L::Numero},
         {QStringLiteral("DATAF"), 8, E::Data, L::Data},
         {QStringLiteral("MIPI"), 1},
         {QStringLiteral("CODIRPJM"), 2},
         {QStringLiteral("CODIRPJS"), 2},
         {QStringLiteral("COD_TRIB"), 1},
         {QStringLiteral("ARRED"), 1, E::Numero, L::Numero},
         {QStringLiteral("ARREDON"), 1, E::Numero, L::Numero},
         {QStringLiteral("PORTE"), 1},
         {QStringLiteral("MMEPES"), 1},
         {QStringLiteral("COMENT1"), 50},
         {QStringLiteral("COMENT2"), 50},
         {QStringLiteral("MASCARA"), 20, E::Aparado, L::Mascara},
         {QStringLiteral("COD_SN"), 6}}};
    return s;
}

const SecaoIndividual &secaoSocios()
{
    static const SecaoIndividual s{QStringLiteral("O_SOCIOS"), 20, true, false, QStringLiteral("O_SOCIOS"),
                                   {{QStringLiteral("COD_EMP"), 6, E::Zeros, L::Codigo},
                                    {QStringLiteral("NOME_SOCIO"), 29},
                                    {QStringLiteral("CARGO"), 12},
                                    {QStringLiteral("CPF"), 11, E::Normalizado, L::Cpf},
                                    {QStringLiteral("INSC_INSS"), 11, E::Normalizado, L::Nit}}};
    return s;
}

QString textoDoValor(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return QString();
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valor.toDouble();
        QString t = QString::number(d, 'g', 15);
        if (t.contains(QLatin1Char('e')))
            t = QString::number(d, 'f', 15 - std::min(15, int(std::log10(std::fabs(d))) + 1));
        return t.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        break;
    }
    return RetiraEnter(valor.toString());
}

LinhaIndividual escreveLinha(const SecaoIndividual &secao, const std::function<QVariant(const QString &)> &valor)
{
    kx::arquivo::Valores valores;
    QStringList longos;
    for (const CampoSecao &c : secao.campos) {
        if (c.escrita == Escrita::Brancos)
            continue;
        QString t = textoDoValor(valor(c.coluna));
        if (c.escrita != Escrita::Texto)
            t = t.trimmed();
        if (c.escrita == Escrita::Numero && t.size() > c.largura)
            longos << c.coluna;
        valores.insert(c.coluna, t);
    }
    const kx::arquivo::Registro r = kx::arquivo::monta(secao.layout(), valores, secao.largura());
    LinhaIndividual linha{r.texto, longos};
    for (const QString &n : r.naoCabem)
        if (!linha.naoCabem.contains(n))
            linha.naoCabem << n;
    return linha;
}

QVariantMap leLinha(const SecaoIndividual &secao, const QString &linha)
{
    const QHash<QString, QString> campos = kx::arquivo::separa(secao.layout(), linha);
    QVariantMap r;
    for (const CampoSecao &c : secao.campos) {
        const QString bruto = campos.value(c.coluna);
        const QString t = bruto.trimmed();
        switch (c.leitura) {
        case Leitura::Ignora:
            break;
        case Leitura::Texto:
        case Leitura::Codigo:
            r.insert(c.coluna, t);
            break;
        case Leitura::Mascara:
            r.insert(c.coluna, t.isEmpty() ? QStringLiteral("9.9.9.99.999") : t);
            break;
        case Leitura::Numero:
            if (!t.isEmpty()) {
                bool ok = false;
                const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                if (!ok || t.contains(QLatin1Char('.')))
                    throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(t).toStdString());
                r.insert(c.coluna, v);
            }
            break;
        case Leitura::Data:
            if (!t.isEmpty() && t != QLatin1String("00000000")) {
                const QDate d(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
                if (!d.isValid() || t.size() != 8)
                    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(t).toStdString());
                r.insert(c.coluna, d);
            }
            break;
        case Leitura::Cpf:
            r.insert(c.coluna, t.isEmpty() ? QString() : pontua(bruto, {{3, QLatin1Char('.')}, {6, QLatin1Char('.')}, {9, QLatin1Char('-')}}));
            break;
        case Leitura::Nit:
            r.insert(c.coluna, t.isEmpty() ? QString() : pontua(bruto, {{3, QLatin1Char('.')}, {8, QLatin1Char('.')}, {10, QLatin1Char('-')}}));
            break;
        }
    }
    return r;
}

QString cabecalhoSecao(const SecaoIndividual &secao, const QString &codigo)
{
    QString h = secao.larguraCabecalho > 0 ? secao.nome.leftJustified(secao.larguraCabecalho, QLatin1Char(' ')) : secao.nome;
    if (secao.comCodigo)
        h += StrZero(codigo.trimmed(), 4);
    return h;
}

QString nomeDaLinha(const QString &linha)
{
    return linha.left(20).trimmed();
}

bool ehFimDeSecao(const QString &linha)
{
    return linha.endsWith(QLatin1Char('*'));
}

QStringList opcoesDepartamento()
{
    return {QStringLiteral("&Todos Departamentos"), QStringLiteral("&Pessoal"), QStringLiteral("&Fiscal   "),
            QStringLiteral("&Contabil"), QStringLiteral("&Serviços"), QStringLiteral("Fina&nceiro "),
            QStringLiteral("Con&domínio ")};
}

QString nomeSugerido(const QVariant &codEmp, int opcao)
{
    static const QStringList tokens{QStringLiteral("_TodosDep.TXT"), QStringLiteral("_Pessoal.TXT"),
                                    QStringLiteral("_Fiscal.TXT"),   QStringLiteral("_Contabil.TXT"),
                                    QStringLiteral("_Servicos.TXT"), QStringLiteral("_Financeiro.TXT"),
                                    QStringLiteral("_Condominio.TXT")};
    if (opcao < 0 || opcao >= tokens.size())
        return QString();
    return QStringLiteral("BK") + StrZero(codEmp.toString().trimmed(), 3) + tokens[opcao];
}

QString mensagemBackupFeito(int opcao)
{
    static const QStringList m{QStringLiteral("Back-up de TODOS DEPARTAMENTOS Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do PESSOAL Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do FISCAL Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do CONTABIL Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL de SERVIÇOS Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do FINANCEIRO Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do CONDOMINIO Realizada com Sucesso")};
    return m.value(opcao);
}

PeriodoIndividual periodoBackupIndividual(const QDate &hoje)
{
    const QDate mais30 = QDate(hoje.year(), hoje.month(), 15).addDays(30);
    return {QDate(hoje.addDays(-3588).year(), 1, 1), mais30.addDays(-mais30.day())};
}

PeriodoIndividual periodoRestauracaoIndividual(const QDate &hoje)
{
    const QDate inicio(hoje.addDays(-12).year(), 1, 1);
    const QDate mais380 = inicio.addDays(380);
    return {inicio, mais380.addDays(-mais380.day())};
}

void EscritorIndividual::secao(QStringList &linhas, const SecaoIndividual &s, Dataset *ds, const QString &codigo)
{
    const bool temLinhas = ds && ds->hasCurrentRow();
    if (s.sempre || temLinhas)
        linhas << cabecalhoSecao(s, codigo);
    int n = 0;
    auto escreve = [&] {
        const LinhaIndividual l = escreveLinha(s, [&](const QString &c) { return ds->value(c); });
        ++n;
        linhas << l.texto;
        for (const QString &campo : l.naoCabem)
            m_naoCabem << QStringLiteral("%1, linha %2: %3").arg(s.nome).arg(n).arg(campo);
    };
    if (temLinhas)
        for (ds->first(); !ds->eof(); ds->next())
            escreve();
    linhas << QStringLiteral("*");
}

QStringList EscritorIndividual::escreve(int, const QDate &, const QDate &)
{
    m_naoCabem.clear();
    QStringList linhas;
    Dataset *empresas = m_dm.OS_Empresas;
    const QString codigo = empresas->value(QStringLiteral("COD_EMP")).toString();

    // The working company alone, as the section has one row.
    linhas << cabecalhoSecao(secaoEmpresas(), codigo);
    const LinhaIndividual e = escreveLinha(secaoEmpresas(), [&](const QString &c) { return empresas->value(c); });
    linhas << e.texto << QStringLiteral("*");
    for (const QString &campo : e.naoCabem)
        m_naoCabem << QStringLiteral("%1, linha 1: %2").arg(secaoEmpresas().nome, campo);

    kx::data::reabre(m_dm.OS_Socios, {QStringLiteral("SELECT * from O_Socios where cod_emp = :emp"),
                                      {{QStringLiteral("emp"), empresas->value(QStringLiteral("COD_EMP"))}}});
    secao(linhas, secaoSocios(), m_dm.OS_Socios, codigo);
    m_dm.OS_Socios->close();

    kx::arquivo::gravaEditorTxt(linhas);
    return linhas;
}

} // namespace kx::backup
