#include "cash/ReciboBaixa.h"

#include "common/NumberFormat.h"
#include "common/RegistroFixo.h"

#include <algorithm>
#include <stdexcept>

namespace kx::cash {

using kx::arquivo::Campo;
using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

namespace {

constexpr int Largura = 94;

// A field at its first column: a literal, or a value blank-filled (or
// right-aligned) up to its last column.
Campo literal(int coluna, const QString &texto)
{
    return {coluna, int(texto.size()), Formato::Fixo, texto};
}
Campo texto(int de, int ate, const char *nome)
{
    return {de, ate - de + 1, Formato::Esquerda, QLatin1String(nome)};
}
Campo direita(int de, int ate, const char *nome)
{
    return {de, ate - de + 1, Formato::DireitaCorta, QLatin1String(nome)};
}

// Columns 1-10 blank, the fields in column order, blanks in between and to
// the end.
Layout linha(std::vector<Campo> campos)
{
    std::sort(campos.begin(), campos.end(), [](const Campo &a, const Campo &b) { return a.inicio < b.inicio; });
    Layout l{{1, 10, Formato::Brancos, QString()}};
    int proxima = 11;
    for (const Campo &c : campos) {
        if (c.inicio < proxima)
            throw std::logic_error("campos sobrepostos no recibo");
        if (c.inicio > proxima)
            l.push_back({proxima, c.inicio - proxima, Formato::Brancos, QString()});
        l.push_back(c);
        proxima = c.inicio + c.largura;
    }
    if (proxima <= Largura)
        l.push_back({proxima, Largura - proxima + 1, Formato::Brancos, QString()});
    return l;
}

// A boxed line: "|" at 11 and 94.
Layout caixa(std::vector<Campo> campos)
{
    campos.push_back(literal(11, QStringLiteral("|")));
    campos.push_back(literal(Largura, QStringLiteral("|")));
    return linha(std::move(campos));
}

// A line of the items' box: "|" also at 47, 64 and 77.
Layout colunasItem(std::vector<Campo> campos)
{
    for (int coluna : {47, 64, 77})
        campos.push_back(literal(coluna, QStringLiteral("|")));
    return caixa(std::move(campos));
}

// The receipt's lines, by name.
struct Linhas
{
    Layout regua = linha({literal(11, QString(84, QLatin1Char('=')))});
    Layout titulo = caixa({literal(13, QStringLiteral("RECIBO")), literal(67, QStringLiteral("MES: ")),
                           texto(72, 93, "mes")});
    Layout separador = caixa({literal(12, QString(82, QLatin1Char('-')))});
    Layout fonte = caixa({literal(13, QStringLiteral("Fonte Pagadora: ")), texto(29, 93, "fonte")});
    Layout fonteDoc = caixa({literal(60, QStringLiteral("CNPJ/CPF: ")), texto(70, 93, "fonteDoc")});
    Layout vazia = caixa({});
    Layout favorecido = caixa({literal(13, QStringLiteral("Favorecido....: ")), texto(29, 93, "favorecido")});
    Layout favorecidoDoc = caixa({literal(60, QStringLiteral("CNPJ/CEI: ")), texto(70, 93, "favorecidoDoc")});
    Layout titulos = colunasItem({literal(49, QStringLiteral("Num.Documento")), literal(66, QStringLiteral("Vencimento")),
                                  literal(82, QStringLiteral("Valor Unit."))});
    Layout item = colunasItem({texto(49, 62, "documento"), texto(66, 75, "vencimento"), direita(79, 92, "valor")});
    Layout itemVazio = colunasItem({});
    Layout liquido = caixa({literal(15, QStringLiteral("Recebi a importância líquida supra de R$ ")),
                            direita(56, 70, "pago")});
    Layout declaro = caixa({texto(13, 93, "texto")});
    Layout assinatura = caixa({literal(52, QString(41, QLatin1Char('-')))});
    Layout data = caixa({literal(19, QStringLiteral("DATA: ____/____/______")),
                         literal(61, QStringLiteral("ASSINATURA DO FAVORECIDO"))});
};

const Linhas &linhas()
{
    static const Linhas l;
    return l;
}

QString monta(const Layout &layout, const Valores &valores = {})
{
    return kx::arquivo::monta(layout, valores, Largura).texto;
}

constexpr int LinhasDeItens = 11;

} // namespace

QString valorRecibo(double valor)
{
    return FloatToStrF(valor, FloatFormat::Number, 15, 2).left(14).trimmed();
}

QString linhaItemSelecionado(const ItemRecibo &item)
{
    return item.numDocumento + QLatin1Char(' ') + item.vencimento.toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral("   ") + valorRecibo(item.valor);
}

void partesRecibo(ReciboBaixa &recibo, bool contasPagar, const ParteRecibo &contraparte, const ParteRecibo &empresa)
{
    recibo.fontePagadora = contasPagar ? empresa : contraparte;
    recibo.favorecido = contasPagar ? contraparte : empresa;
}

QStringList linhasReciboBaixa(const ReciboBaixa &r)
{
    const Linhas &l = linhas();
    QStringList out;
    if (r.cabecalho) {
        out << QString() << monta(l.regua)
            << monta(l.titulo, {{QStringLiteral("mes"), r.hoje.toString(QStringLiteral("MM/yyyy"))}})
            << monta(l.separador) << monta(l.fonte, {{QStringLiteral("fonte"), r.fontePagadora.razaoSocial}})
            << monta(l.fonteDoc, {{QStringLiteral("fonteDoc"), r.fontePagadora.cpfCnpj}}) << monta(l.vazia)
            << monta(l.favorecido, {{QStringLiteral("favorecido"), r.favorecido.razaoSocial}})
            << monta(l.favorecidoDoc, {{QStringLiteral("favorecidoDoc"), r.favorecido.cpfCnpj}})
            << monta(l.separador) << monta(l.titulos) << monta(l.separador);
    }
    for (const ItemRecibo &item : r.itens)
        out << monta(l.item, {{QStringLiteral("documento"), item.numDocumento},
                              {QStringLiteral("vencimento"), item.vencimento.toString(QStringLiteral("dd/MM/yyyy"))},
                              {QStringLiteral("valor"), valorRecibo(item.valor)}});
    for (qsizetype i = r.itens.size(); i < LinhasDeItens; ++i)
        out << monta(l.itemVazio);
    out << monta(l.separador) << monta(l.liquido, {{QStringLiteral("pago"), valorRecibo(r.valorPago)}})
        << monta(l.separador)
        << monta(l.declaro,
                 {{QStringLiteral("texto"),
                   QStringLiteral("Declaro ter recebido a importancia liquida discriminada neste recibo.")}})
        << monta(l.declaro, {{QStringLiteral("texto"),
                              QStringLiteral("Para maior clareza e devidos fins de direito firmo o presente.")}});
    for (int i = 0; i < 3; ++i)
        out << monta(l.vazia);
    out << monta(l.assinatura) << monta(l.data) << monta(l.regua);
    return out;
}

void gravaReciboBaixa(const ReciboBaixa &recibo)
{
    kx::arquivo::gravaEditorTxt(linhasReciboBaixa(recibo));
}

} // namespace kx::cash
