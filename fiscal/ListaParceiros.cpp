#include "fiscal/ListaParceiros.h"

#include "platform/db/Query.h"
#include "platform/report/BandedReport.h"
#include "platform/report/ReportDocument.h"

namespace kx::fiscal {

namespace {

// Column lefts in 1/96 inch from the left margin, first and second line.
constexpr double XCodigo = 0, XNome = 40, XContato = 300, XFone = 420, XDoc1 = 580;
constexpr double XEndereco = 40, XBairro = 300, XCidade = 420, XUf = 530, XCep = 555, XDoc2 = 620;

QString juntos(const QStringList &partes, const QString &separador)
{
    QStringList r;
    for (const QString &p : partes)
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r.join(separador);
}

} // namespace

const ListaParceiro &listaFornecedores()
{
    static const ListaParceiro l{&tabelaFornecedor(), QStringLiteral("LISTA DE FORNECEDORES"),
                                 QStringLiteral("Total de Fornecedores"), QStringLiteral("TELEFONES"), false, true};
    return l;
}

const ListaParceiro &listaClientes()
{
    static const ListaParceiro l{&tabelaCliente(), QStringLiteral("LISTA DE CLIENTES"),
                                 QStringLiteral("Total de Clientes"), QStringLiteral("TELEFONE"), true, false};
    return l;
}

kx::data::ConsultaSql consultaListaParceiros(const ListaParceiro &l, const QVariant &codEmp, const SelecaoParceiros &s)
{
    kx::data::ConsultaSql c;
    c.sql = QStringLiteral("SELECT * FROM %1\nWHERE cod_emp = :emp").arg(l.tabela->tabela);
    c.params.insert(QStringLiteral("emp"), codEmp);
    if (l.soAtivos)
        c.sql += QStringLiteral("\nAND ") + CondicaoAtivo;
    const std::pair<const char *, QString> locais[] = {{"estado", s.estado}, {"cidade", s.cidade}, {"bairro", s.bairro}};
    for (const auto &[coluna, valor] : locais) {
        if (valor.trimmed().isEmpty())
            continue;
        const QString nome = QLatin1String(coluna);
        c.sql += QStringLiteral("\nAND %1 = :%1").arg(nome);
        c.params.insert(nome, valor.trimmed());
    }
    if (s.codigo.isValid() && !s.codigo.isNull()) {
        c.sql += QStringLiteral("\nand %1 = :codigo").arg(l.tabela->codigo.toLower());
        c.params.insert(QStringLiteral("codigo"), s.codigo);
    }
    c.sql += s.ordem == 1 ? QStringLiteral("\nORDER BY %1").arg(l.tabela->codigo.toLower())
                          : QStringLiteral("\nORDER BY razao_social");
    return c;
}

kx::data::ConsultaSql consultaLocais(const ListaParceiro &l, const QVariant &codEmp, const QString &estado,
                                     const QString &cidade)
{
    const QString coluna = estado.isEmpty() ? QStringLiteral("estado")
                           : cidade.isEmpty() ? QStringLiteral("cidade")
                                              : QStringLiteral("bairro");
    kx::data::ConsultaSql c;
    c.sql = QStringLiteral("SELECT DISTINCT %1\nFROM %2\nWHERE cod_emp = :emp").arg(coluna, l.tabela->tabela);
    c.params.insert(QStringLiteral("emp"), codEmp);
    if (l.soAtivos)
        c.sql += QStringLiteral("\nAND ") + CondicaoAtivo;
    if (!estado.isEmpty()) {
        c.sql += QStringLiteral("\nAND estado = :estado");
        c.params.insert(QStringLiteral("estado"), estado);
    }
    if (!cidade.isEmpty()) {
        c.sql += QStringLiteral("\nAND cidade = :cidade");
        c.params.insert(QStringLiteral("cidade"), cidade);
    }
    c.sql += QStringLiteral("\nORDER BY 1");
    return c;
}

QList<ParceiroLista> leParceiros(Database *db, Transaction *tr, const ListaParceiro &l,
                                 const kx::data::ConsultaSql &consulta)
{
    QList<ParceiroLista> r;
    Query q(db, tr);
    q.setSql(consulta.sql);
    q.setParams(consulta.params);
    auto t = [&q](const QString &c) { return q.asString(c).trimmed(); };
    for (q.open(); !q.eof(); q.next())
        r << ParceiroLista{t(l.tabela->codigo), t(QStringLiteral("RAZAO_SOCIAL")), t(QStringLiteral("CONTATO")),
                           t(l.telefone), t(QStringLiteral("CPF_CNPJ")), t(QStringLiteral("INSCRICAO_ESTADUAL")),
                           t(QStringLiteral("ENDERECO")), t(QStringLiteral("NUMERO")), t(QStringLiteral("COMPLEMENTO")),
                           t(QStringLiteral("BAIRRO")), t(QStringLiteral("CIDADE")), t(QStringLiteral("ESTADO")),
                           t(QStringLiteral("CEP"))};
    return r;
}

void escreveListaParceiros(kx::report::ReportDocument &document, const ListaParceiro &l, const EmpresaCabecalho &e,
                           const QDate &data, const QList<ParceiroLista> &parceiros)
{
    using namespace kx::report;
    CountSource linhas(int(parceiros.size()));
    BandedReport report(document);
    const double largura = report.bodyWidth();

    ReportFont titulo;
    titulo.height = 16;
    titulo.bold = true;
    ReportFont negrito;
    negrito.bold = true;
    ReportFont normal;
    normal.height = 10;
    ReportFont rotulo = normal;
    rotulo.bold = true;
    ReportFont detalhe;
    detalhe.height = 9;

    Band &cabecalho = report.addBand(BandType::Header, 122, QStringLiteral("cabecalho"));
    cabecalho.draw = [&](ReportDocument &d) {
        double x = 0;
        if (!e.logotipo.isNull()) {
            d.image(QRectF(0, 0, 90, 60), e.logotipo);
            x = 100;
        }
        const double meio = (x + largura) / 2;
        d.text(meio, 0, l.titulo, titulo, TextAlign::Center);
        // Underlined: a rule just below the title.
        const double meia = l.titulo.size() * 5.5;
        d.line(QPointF(meio - meia, 20), QPointF(meio + meia, 20));
        d.text(largura, 0, QStringLiteral("Data: ") + data.toString(QStringLiteral("dd/MM/yyyy")), normal,
               TextAlign::Right);
        d.text(largura, 16, QStringLiteral("Pág:") + QString::number(report.pageNumber()), normal, TextAlign::Right);
        d.text(x, 30, e.razaoSocial.trimmed(), negrito);
        d.text(largura, 30, QStringLiteral("CPF/CNPJ:") + e.cpfCnpj.trimmed(), normal, TextAlign::Right);
        d.text(x, 48, juntos({e.endereco, e.numero, e.complemento}, QStringLiteral(", ")), normal);
        d.text(x, 62, juntos({e.bairro, e.cidade, e.estado, e.cep}, QStringLiteral(" - ")), normal);
        d.text(x, 76, QStringLiteral("Tel.:") + e.telefone.trimmed(), normal);
        d.text(x + 220, 76, QStringLiteral("Fax.:") + e.fax.trimmed(), normal);
        d.text(x + 400, 76, QStringLiteral("E-Mail.:") + e.email.trimmed(), normal);
        d.line(QPointF(0, 112), QPointF(largura, 112), 1.5);
    };

    const QString cpf = QStringLiteral("CPF/CNPJ"), ie = QStringLiteral("RG / Insc. Estadual");
    Band &colunas = report.addBand(BandType::ColumnHeader, 34, QStringLiteral("colunas"));
    colunas.draw = [&](ReportDocument &d) {
        d.text(XCodigo, 2, QStringLiteral("Cód."), rotulo);
        d.text(XNome, 2, QStringLiteral("Nome"), rotulo);
        d.text(XContato, 2, QStringLiteral("Contato"), rotulo);
        d.text(XFone, 2, QStringLiteral("Fone"), rotulo);
        d.text(XDoc1, 2, l.cpfNaPrimeira ? cpf : ie, rotulo);
        d.text(XEndereco, 16, QStringLiteral("Endereço"), rotulo);
        d.text(XBairro, 16, QStringLiteral("Bairro"), rotulo);
        d.text(XCidade, 16, QStringLiteral("Cidade"), rotulo);
        d.text(XUf, 16, QStringLiteral("UF"), rotulo);
        d.text(XCep, 16, QStringLiteral("CEP"), rotulo);
        d.text(XDoc2, 16, l.cpfNaPrimeira ? ie : cpf, rotulo);
        d.line(QPointF(0, 31), QPointF(largura, 31));
    };

    report.setMaster(&linhas);
    Band &item = report.addBand(BandType::Detail, 30, QStringLiteral("parceiro"));
    item.draw = [&](ReportDocument &d) {
        const ParceiroLista &p = parceiros.at(linhas.index());
        d.text(XCodigo, 1, p.codigo, detalhe);
        d.text(XNome, 1, p.razaoSocial, detalhe);
        d.text(XContato, 1, p.contato, detalhe);
        d.text(XFone, 1, p.telefones, detalhe);
        d.text(XDoc1, 1, l.cpfNaPrimeira ? p.cpfCnpj : p.inscricaoEstadual, detalhe);
        d.text(XEndereco, 14, p.endereco + QStringLiteral(", ") + p.numero + QStringLiteral(" - ") + p.complemento,
               detalhe);
        d.text(XBairro, 14, p.bairro, detalhe);
        d.text(XCidade, 14, p.cidade, detalhe);
        d.text(XUf, 14, p.estado, detalhe);
        d.text(XCep, 14, p.cep, detalhe);
        d.text(XDoc2, 14, l.cpfNaPrimeira ? p.inscricaoEstadual : p.cpfCnpj, detalhe);
        d.line(QPointF(0, 28), QPointF(largura, 28), 0.5, true);
    };

    Band &resumo = report.addBand(BandType::Summary, 24, QStringLiteral("resumo"));
    resumo.draw = [&](ReportDocument &d) {
        d.text(XNome, 4, l.total, rotulo);
        d.text(XContato, 4, QString::number(parceiros.size()), rotulo);
    };

    report.run();
}

QByteArray etiquetasParceiros(const QList<ParceiroLista> &parceiros)
{
    QList<kx::registers::Etiqueta> etiquetas;
    for (const ParceiroLista &p : parceiros)
        etiquetas << kx::registers::Etiqueta{p.razaoSocial, p.endereco, p.numero, p.complemento,
                                             p.bairro,      p.cidade,   p.estado, p.cep};
    return kx::registers::etiquetasEndereco(etiquetas);
}

} // namespace kx::fiscal
