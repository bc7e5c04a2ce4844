#include "office/RelatorioUsuario.h"

#include "common/NumberFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BoxCheck.h"

#include <QRegularExpression>

#include <algorithm>

namespace kx::office {

using kx::schema::DbColumn;

const QStringList &tabelasRelatorio()
{
    static const QStringList t{
        "C_CCUSTOAUX", "C_CONCILIACAO", "C_HISTORICO", "C_LANCAMENTOS", "C_PLANO", "C_PLANOAUX", "F_AIDF",
        "F_CLIENTE", "F_ENTRADA", "F_ENTRADA_BEM", "F_ENTRADA_DUPL", "F_ENTRADA_PRODUTOS", "F_ENTRADA_SITR",
        "F_FORMAPAG", "F_FORNECEDOR", "F_INVENTARIO", "F_PRODUTO", "F_RAP", "F_SAIDA", "F_SAIDA_FATU",
        "F_SAIDA_PRODUTOS", "F_SAIDA_SITR", "M_APARTAMENTO", "M_ORCA_MES", "M_ORCAMENTO", "O_ACM_MES", "O_AVISO",
        "O_AVULSO", "O_BANCO", "O_CERT", "O_KORDEX", "O_CPR", "O_EMPRESA", "O_IM", "O_PISO", "O_ROTINAS",
        "O_SERVICO", "O_SERVICO_FATU", "O_SIND", "O_SOCIOS", "P_AFASTAMENTO", "P_AGENTES", "P_ATRIBUICAO", "P_CARGO",
        "P_DEPENDENTE", "P_EPC", "P_EPI", "P_ESCALA", "P_EVENTOS", "P_EXAMES", "P_EXPOSICAO", "P_FERIAS", "P_FICHA",
        "P_FOLHA", "P_FUNCAO", "P_HORARIO", "P_MOVIMENTACAO", "P_NATUREZA", "P_PROVENTOS", "P_PTRD", "P_RESPAMB",
        "P_RESPBIO", "P_SBASE", "P_TECNICA", "P_TOMADOR", "P_UN", "T_AIDF", "T_CAF", "T_CAT", "T_CBO", "T_CDEPE",
        "T_CFOP", "T_CNAE", "T_CODA", "T_CRDARF", "T_CRFGTS", "T_CRICMS", "T_CRINSS", "T_DARF", "T_FALTASI",
        "T_FPAS", "T_GRI", "T_ICMS", "T_INSS", "T_IRRF", "T_LP", "T_MUNI", "T_NAC", "T_NATUJ", "T_OCOR", "T_RACA",
        "T_SIMPLES", "T_SITR", "T_TAXADEP", "T_VINC", "X_CAH", "X_CAP", "X_CAX", "X_CCUSTO", "X_CIR", "X_CPR"};
    return t;
}

bool tabelaPermitida(const QString &tabela)
{
    return tabelasRelatorio().contains(tabela.trimmed().toUpper());
}

QList<DbColumn> camposRelatorio(const kx::schema::SchemaCatalog &catalogo, const QString &tabela)
{
    if (!tabelaPermitida(tabela))
        return {};
    return catalogo.columns(tabela.trimmed().toUpper());
}

int larguraCampo(const QString &tipo)
{
    static const QRegularExpression texto(QStringLiteral("^(VAR)?CHAR\\((\\d+)\\)$"));
    static const QRegularExpression exato(QStringLiteral("^(NUMERIC|DECIMAL)\\((\\d+),\\d+\\)$"));
    const QString t = tipo.trimmed().toUpper();
    if (const auto m = texto.match(t); m.hasMatch()) {
        const int n = m.captured(2).toInt();
        return n > 80 ? 50 : n;
    }
    if (const auto m = exato.match(t); m.hasMatch())
        return m.captured(2).toInt();
    return 14;
}

const QStringList &condicoesPesquisa()
{
    static const QStringList c{QStringLiteral("=   (igual a)"),      QStringLiteral("<   (menor que)"),
                               QStringLiteral("<= (menor ou igual)"), QStringLiteral(">= (maior ou igual)"),
                               QStringLiteral(">   (maior que)"),    QStringLiteral("<> (Diferente)"),
                               QStringLiteral("NOT NULL (Vazio)"),   QStringLiteral("Entre (x : y)"),
                               QStringLiteral("QQ parte do nome")};
    return c;
}

namespace {

const DbColumn *colunaDe(const QList<DbColumn> &colunas, const QString &nome)
{
    for (const DbColumn &c : colunas)
        if (c.name.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The typed selection as a value of the column's type.
QVariant valorDaSelecao(const DbColumn &coluna, const QString &digitado)
{
    const QString t = digitado.trimmed();
    const QString tipo = coluna.type.type;
    if (tipo == QLatin1String("DATE") || tipo == QLatin1String("TIMESTAMP")) {
        const QDate d = kx::ui::typedDate(t);
        if (!d.isValid())
            throw DefinicaoInvalida(kx::ui::dateProblem(t));
        return QDateTime(d, QTime(0, 0));
    }
    static const QStringList numericos{QStringLiteral("SMALLINT"), QStringLiteral("INTEGER"), QStringLiteral("BIGINT"),
                                       QStringLiteral("FLOAT"), QStringLiteral("DOUBLE PRECISION")};
    if (numericos.contains(tipo) || tipo.startsWith(QLatin1String("NUMERIC")) || tipo.startsWith(QLatin1String("DECIMAL"))) {
        double v = 0;
        if (!TryStrToFloat(t, v))
            throw DefinicaoInvalida(QStringLiteral("'%1' não é um valor numérico válido.").arg(t));
        return v;
    }
    return t;
}

QString aspas(const QString &nome)
{
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

} // namespace

ConsultaRelatorio geraConsulta(const QString &tabela, const QList<DbColumn> &colunasTabela,
                               const QList<ColunaRelatorio> &definicao, const QVariant &codEmp)
{
    const QString nomeTabela = tabela.trimmed().toUpper();
    if (!tabelaPermitida(nomeTabela))
        throw DefinicaoInvalida(QStringLiteral("O arquivo \"%1\" não pode ser listado.").arg(tabela.trimmed()));
    if (colunasTabela.isEmpty())
        throw DefinicaoInvalida(QStringLiteral("O arquivo \"%1\" não existe no banco de dados.").arg(nomeTabela));
    if (definicao.isEmpty())
        throw DefinicaoInvalida(QStringLiteral("Acrescente os campos do relatório."));

    QList<ColunaRelatorio> linhas = definicao;
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const ColunaRelatorio &a, const ColunaRelatorio &b) { return a.ordem < b.ordem; });
    QList<const DbColumn *> colunas;
    for (const ColunaRelatorio &l : linhas) {
        const DbColumn *c = colunaDe(colunasTabela, l.campo);
        if (!c)
            throw DefinicaoInvalida(
                QStringLiteral("O campo \"%1\" não existe no arquivo %2.").arg(l.campo.trimmed(), nomeTabela));
        colunas << c;
    }

    ConsultaRelatorio r;
    QStringList sql;
    QStringList nomes, nomesSql;
    for (const DbColumn *c : colunas) {
        nomes << c->name;
        nomesSql << aspas(c->name);
    }
    r.texto << QStringLiteral("Select ") + nomes.join(QLatin1Char(','));
    sql << QStringLiteral("Select ") + nomesSql.join(QLatin1Char(','));
    r.texto << QStringLiteral("From ") + nomeTabela;
    sql << QStringLiteral("From ") + aspas(nomeTabela);

    int n = 0;
    auto liga = [&r, &n](const QVariant &v) {
        const QString nome = QStringLiteral("v%1").arg(++n);
        r.valores << v;
        r.params.insert(nome, v);
        return QLatin1Char(':') + nome;
    };
    bool primeira = true;
    auto condicao = [&](const QString &texto, const QString &comando) {
        const QString lead = primeira ? QStringLiteral("Where ") : QStringLiteral("AND ");
        r.texto << lead + texto;
        sql << lead + comando;
        primeira = false;
    };
    if (colunaDe(colunasTabela, QStringLiteral("COD_EMP"))) {
        condicao(QStringLiteral("cod_emp = ?"), QStringLiteral("\"COD_EMP\" = ") + liga(codEmp));
    }
    for (int i = 0; i < linhas.size(); ++i) {
        const ColunaRelatorio &l = linhas.at(i);
        const DbColumn &c = *colunas.at(i);
        const QString selecao = l.selecao.trimmed();
        if (selecao.isEmpty())
            continue;
        const QString op = l.cp.left(2);
        const QString campo = c.name, campoSql = aspas(c.name);
        if (op == QLatin1String("NO")) {
            condicao(campo + QStringLiteral(" IS NULL"), campoSql + QStringLiteral(" IS NULL"));
        } else if (op == QLatin1String("QQ")) {
            condicao(QStringLiteral("UPPER(") + campo + QStringLiteral(") LIKE ?"),
                     QStringLiteral("UPPER(") + campoSql + QStringLiteral(") LIKE ")
                         + liga(QLatin1Char('%') + selecao.toUpper() + QLatin1Char('%')));
        } else if (op == QLatin1String("En")) {
            const QStringList partes = selecao.split(QLatin1Char(':'));
            if (partes.size() != 2 || partes.at(0).trimmed().isEmpty() || partes.at(1).trimmed().isEmpty())
                throw DefinicaoInvalida(
                    QStringLiteral("Escreva a seleção do campo \"%1\" como \"inicial : final\".").arg(campo));
            const QString de = liga(valorDaSelecao(c, partes.at(0)));
            const QString ate = liga(valorDaSelecao(c, partes.at(1)));
            condicao(campo + QStringLiteral(" BETWEEN ? AND ?"), campoSql + QStringLiteral(" BETWEEN ") + de
                                                                     + QStringLiteral(" AND ") + ate);
        } else {
            static const QStringList operadores{QStringLiteral("= "), QStringLiteral("< "), QStringLiteral("<="),
                                                QStringLiteral(">="), QStringLiteral("> "), QStringLiteral("<>")};
            if (!operadores.contains(op))
                throw DefinicaoInvalida(
                    QStringLiteral("Escolha a condição de pesquisa do campo \"%1\".").arg(campo));
            const QString o = op.trimmed();
            condicao(campo + QLatin1Char(' ') + o + QStringLiteral(" ?"),
                     campoSql + QLatin1Char(' ') + o + QLatin1Char(' ') + liga(valorDaSelecao(c, selecao)));
        }
    }

    // Sort keys in digit order; a digit shared keeps the column order.
    QList<std::pair<int, int>> chaves; // digit, column
    for (int i = 0; i < linhas.size(); ++i) {
        const QString o = linhas.at(i).ordena.trimmed();
        if (o.isEmpty())
            continue;
        if (o.size() != 1 || o.at(0) < QLatin1Char('1') || o.at(0) > QLatin1Char('9'))
            throw DefinicaoInvalida(QStringLiteral("'%1' não é um valor inteiro válido.").arg(o));
        chaves << std::pair{o.at(0).digitValue(), i};
    }
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    if (!chaves.isEmpty()) {
        QStringList k, kSql;
        for (const auto &[digito, i] : chaves) {
            k << colunas.at(i)->name;
            kSql << aspas(colunas.at(i)->name);
        }
        r.texto << QStringLiteral("Order By ") + k.join(QLatin1Char(','));
        sql << QStringLiteral("Order By ") + kSql.join(QLatin1Char(','));
    }
    r.sql = sql.join(QLatin1Char('\n'));
    r.colunas = colunas.size();
    return r;
}

QString textoValor(const QVariant &valor)
{
    if (valor.isNull())
        return QString();
    switch (valor.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime d = valor.toDateTime();
        return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd/MM/yyyy"))
                                       : d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(valor.toDouble());
    default:
        return valor.toString();
    }
}

QByteArray preparoImpressora(bool fonte7, bool espacamento2mm)
{
    QByteArray b;
    b += char(fonte7 ? 15 : 18);
    b += "\x1bM";
    b += '\x1b';
    b += espacamento2mm ? '2' : '0';
    return b;
}

QStringList listaRelatorio(const ImpressaoRelatorio &p, const QList<ColunaRelatorio> &definicao,
                           const QList<QVariantList> &linhas)
{
    const QString margem(p.direto ? 12 : 5, QLatin1Char(' '));
    const QString regra = margem + QString(p.direto ? 146 : 129, QLatin1Char('-'));
    auto celula = [](const QString &t, int largura) {
        return (t + QString(136, QLatin1Char(' '))).left(std::max(0, largura)) + QLatin1Char(' ');
    };
    QStringList saida;
    int pagina = 0, contagem = 0;
    auto escreve = [&](const QString &l) {
        saida << l;
        ++contagem;
    };
    const EmpresaRelatorio &e = p.empresa;
    auto linhaTitulo = [&] {
        escreve(margem + p.titulo + QString(34, QLatin1Char(' ')) + p.hoje.toString(QStringLiteral("dd/MM/yyyy"))
                + QStringLiteral("            Pagina: ") + QString::number(pagina).rightJustified(4, QLatin1Char('0')));
    };
    auto linhaEmpresa = [&] { escreve(margem + e.codigo.trimmed() + QStringLiteral(" - ") + e.razaoSocial); };
    auto cabecalho = [&] {
        if (pagina < 3) {
            contagem = 1;
            escreve(QString());
            linhaTitulo();
            if (p.empresaNaTabela) {
                linhaEmpresa();
                escreve(margem + QStringLiteral("                            CNPJ: ") + e.cpfCnpj
                        + QStringLiteral("       INSC. ESTADUAL: ") + e.inscricaoEstadual);
                if (p.imprimeEndereco)
                    escreve(margem + QStringLiteral("Endereco: ") + e.endereco.trimmed() + QStringLiteral(", ")
                            + e.numero.trimmed() + QStringLiteral(" - ") + e.complemento.trimmed() + QStringLiteral(" - ")
                            + e.bairro.left(33).trimmed() + QStringLiteral(" - ") + e.cidade.left(23).trimmed()
                            + QStringLiteral(" - ") + e.estado.left(14).trimmed() + QStringLiteral(" - ")
                            + e.cep.left(10).trimmed());
            }
        } else {
            while (contagem <= p.linhasPagina + p.linhasExtras)
                escreve(QString());
            contagem = 2;
            linhaTitulo();
            if (p.empresaNaTabela)
                linhaEmpresa();
        }
        escreve(regra);
        QString cab = margem;
        for (const ColunaRelatorio &c : definicao)
            cab += celula(c.campo.trimmed(), c.tamanho);
        escreve(cab);
        escreve(QString());
        ++pagina;
    };
    for (int via = 1; via <= p.vias; ++via) {
        pagina = p.paginaInicial;
        contagem = 200;
        for (const QVariantList &linha : linhas) {
            if (p.linhasPagina - 3 < contagem)
                cabecalho();
            QString l = margem;
            for (int i = 0; i < definicao.size(); ++i)
                l += celula(i < linha.size() ? textoValor(linha.at(i)) : QString(), definicao.at(i).tamanho);
            escreve(l);
        }
    }
    return saida;
}

QList<QVariantList> executaConsulta(Database *database, const ConsultaRelatorio &consulta)
{
    // Only reading: its own read-only transaction, ended when the rows are in.
    Transaction leitura(database);
    leitura.setParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait"),
                       QStringLiteral("read")});
    leitura.start();
    QList<QVariantList> linhas;
    {
        Query q(database, &leitura);
        q.setSql(consulta.sql);
        q.setParams(consulta.params);
        for (q.open(); !q.eof(); q.next()) {
            QVariantList l;
            for (int i = 0; i < consulta.colunas; ++i)
                l << q.value(i);
            linhas << l;
        }
    }
    leitura.rollback();
    return linhas;
}

} // namespace kx::office
