#include "platform/xml/DocumentoXml.h"
#include "platform/xml/LeituraDeclarada.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kx::xml::leitura {

enum class CorLida { Nenhuma, Azul, Verde };

template <>
struct CodigoLido<CorLida> {
    static CorLida de(const QString &texto)
    {
        return texto == QLatin1String("A") ? CorLida::Azul : texto == QLatin1String("V") ? CorLida::Verde : CorLida::Nenhuma;
    }
};

} // namespace kx::xml::leitura

// File-local names in a named namespace: the tests compile in batches.
namespace leituraDeclaradaTeste {

using namespace kx::xml;
using namespace kx::xml::leitura;

// Records shaped like the answers': bases that do not start the record
// (their members and groups lie at an offset), lists that make their
// entries, and a sub-record made on first use.
template <class Item>
struct ListaDeTeste {
    std::vector<std::unique_ptr<Item>> itens;
    Item &New() { return *itens.emplace_back(std::make_unique<Item>()); }
};

template <class T>
struct NaPrimeiraVez {
    std::unique_ptr<T> objeto;
    T &operator()()
    {
        if (!objeto)
            objeto = std::make_unique<T>();
        return *objeto;
    }
};

struct Enchimento {
    double a = 0;
    QString b;
    qint64 c = 0;
};
struct Identificacao {
    QString id;
    int versaoLida = 0;
};
struct Valor {
    QString codigo;
    double valor = 0;
    CorLida cor = CorLida::Nenhuma;
};
struct Item : Enchimento, Identificacao {
    QDate dia;
    int quantidade = 0;
    QString nota;
    QString notaSoComQuantidade;
    ListaDeTeste<Valor> valores;
};
struct Resumo {
    int total = 0;
    ListaDeTeste<Valor> todos;
};
struct Raiz : Enchimento, Identificacao {
    QString titulo;
    ListaDeTeste<Item> itens;
    NaPrimeiraVez<Resumo> resumo;
    Resumo somados;
    QString antigo;
    QString novo;
    QString idAtributo;
};

// The identification read once, declared for the base alone.
No<Identificacao> identificacao(int nivel)
{
    return Unico(nivel, "ident", &Proprio<Identificacao>, {{"id", &Identificacao::id}, {"versao", &Identificacao::versaoLida}});
}

bool comQuantidade(const Item &i)
{
    return i.quantidade > 0;
}

std::vector<No<Raiz>> grupos()
{
    const std::vector<Campo<Valor>> camposDoValor = {
        {"codigo", &Valor::codigo}, {"valor", &Valor::valor}, {"cor", &Valor::cor}};
    return {
        Unico(1, "raiz", &Proprio<Raiz>,
              {{"titulo", &Raiz::titulo},
               {"antigo", &Raiz::antigo, Faixa{INT_MIN, 1}},
               {"novo", &Raiz::novo, Faixa{2, INT_MAX}},
               // Routine of its own: the attribute, upper-cased.
               Campo<Raiz>("Id=", [](const TLeitor &l, Raiz &r) { r.idAtributo = l.ReadAttribute(QStringLiteral("Id=")).toUpper(); })},
              {Lista(2, "item", &Raiz::itens,
                     {{"dia", &Item::dia},
                      {"quantidade", &Item::quantidade},
                      {"nota", &Item::nota},
                      {"nota", &Item::notaSoComQuantidade, {}, &comQuantidade}},
                     {No<Item>(identificacao(3)), Lista(3, "linha", &Item::valores, camposDoValor)}),
               Unico(2, "resumo", &Raiz::resumo, {{"total", &Resumo::total}}),
               Cada(2, "parcial", &Raiz::somados, {{"total", &Resumo::total}},
                    {Lista(3, "linha", &Resumo::todos, camposDoValor)}),
               Unico(2, "sumido", &Raiz::resumo, {{"total", &Resumo::total}}, {}, Faixa{3, INT_MAX})}),
        No<Raiz>(identificacao(2)),
    };
}

const QString kTexto = QStringLiteral(
    "<raiz Id=\"r1\"><titulo>Lote</titulo><antigo>velho</antigo><novo>atual</novo>"
    "<ident><id>raiz</id><versao>7</versao></ident>"
    "<item><dia>2024-02-29</dia><quantidade>3</quantidade><nota>tres</nota>"
    "<ident><id>i1</id><versao>1</versao></ident>"
    "<linha><codigo>a</codigo><valor>1.25</valor><cor>A</cor></linha>"
    "<linha><codigo>b</codigo><valor>2.50</valor><cor>V</cor></linha></item>"
    "<item><dia>2024-03-01</dia><nota>zero</nota><ident><id>i2</id><versao>2</versao></ident></item>"
    "<parcial><total>10</total><linha><codigo>p1</codigo><valor>0.10</valor></linha></parcial>"
    "<parcial><total>20</total><linha><codigo>p2</codigo><valor>0.20</valor></linha>"
    "<linha><codigo>p3</codigo><valor>0.30</valor><cor>X</cor></linha></parcial>"
    "<sumido><total>99</total></sumido>"
    "</raiz>");

Raiz lido(int versao, const QString &texto = kTexto)
{
    TLeitor leitor;
    leitor.Arquivo = texto;
    Leitura leitura{leitor, versao};
    Raiz r;
    LeGrupos(leitura, r, grupos());
    return r;
}

TEST(LeituraDeclarada, CamposGruposListasEBasesDeslocadas)
{
    const Raiz r = lido(1);
    EXPECT_EQ(r.titulo, QStringLiteral("Lote"));
    EXPECT_EQ(r.idAtributo, QStringLiteral("R1"));
    EXPECT_EQ(r.id, QStringLiteral("raiz")) << "the first ident of the root, not an item's";
    EXPECT_EQ(r.versaoLida, 7);
    EXPECT_TRUE(r.b.isEmpty());
    EXPECT_EQ(r.a, 0.0);

    ASSERT_EQ(r.itens.itens.size(), 2u);
    const Item &primeiro = *r.itens.itens[0];
    EXPECT_EQ(primeiro.dia, QDate(2024, 2, 29));
    EXPECT_EQ(primeiro.quantidade, 3);
    EXPECT_EQ(primeiro.nota, QStringLiteral("tres"));
    EXPECT_EQ(primeiro.notaSoComQuantidade, QStringLiteral("tres"));
    EXPECT_EQ(primeiro.id, QStringLiteral("i1"));
    EXPECT_EQ(primeiro.versaoLida, 1);
    EXPECT_TRUE(primeiro.b.isEmpty());
    EXPECT_EQ(primeiro.c, 0);
    ASSERT_EQ(primeiro.valores.itens.size(), 2u);
    EXPECT_EQ(primeiro.valores.itens[0]->codigo, QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(primeiro.valores.itens[0]->valor, 1.25);
    EXPECT_EQ(primeiro.valores.itens[0]->cor, CorLida::Azul);
    EXPECT_EQ(primeiro.valores.itens[1]->codigo, QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(primeiro.valores.itens[1]->valor, 2.5);
    EXPECT_EQ(primeiro.valores.itens[1]->cor, CorLida::Verde);

    const Item &segundo = *r.itens.itens[1];
    EXPECT_EQ(segundo.dia, QDate(2024, 3, 1));
    EXPECT_EQ(segundo.quantidade, 0);
    EXPECT_EQ(segundo.nota, QStringLiteral("zero"));
    EXPECT_TRUE(segundo.notaSoComQuantidade.isEmpty()) << "its test on the record fails";
    EXPECT_EQ(segundo.id, QStringLiteral("i2"));
    EXPECT_TRUE(segundo.valores.itens.empty());

    // Every partial group into one record: the last total, the values of all.
    EXPECT_EQ(r.somados.total, 20);
    ASSERT_EQ(r.somados.todos.itens.size(), 3u);
    const char *codigos[] = {"p1", "p2", "p3"};
    const double valores[] = {0.10, 0.20, 0.30};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.somados.todos.itens[i]->codigo, QLatin1String(codigos[i]));
        EXPECT_DOUBLE_EQ(r.somados.todos.itens[i]->valor, valores[i]);
    }
    EXPECT_EQ(r.somados.todos.itens[2]->cor, CorLida::Nenhuma);

    // Absent, the group made on first use stays unmade.
    EXPECT_EQ(r.resumo.objeto, nullptr);
}

TEST(LeituraDeclarada, VersoesEscolhemCamposEGrupos)
{
    struct Caso {
        int versao;
        const char *antigo;
        const char *novo;
        bool comSumido;
    } casos[] = {{1, "velho", "", false}, {2, "", "atual", false}, {3, "", "atual", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.versao);
        const Raiz r = lido(c.versao);
        EXPECT_EQ(r.antigo, QLatin1String(c.antigo));
        EXPECT_EQ(r.novo, QLatin1String(c.novo));
        ASSERT_EQ(r.resumo.objeto != nullptr, c.comSumido);
        if (c.comSumido) {
            EXPECT_EQ(r.resumo.objeto->total, 99);
        }
        EXPECT_EQ(r.itens.itens.size(), 2u);
    }
}

TEST(LeituraDeclarada, GrupoPresenteCriaORegistroEValorInvalidoLanca)
{
    const Raiz r = lido(1, QStringLiteral("<raiz><resumo><total>5</total></resumo></raiz>"));
    ASSERT_NE(r.resumo.objeto, nullptr);
    EXPECT_EQ(r.resumo.objeto->total, 5);
    EXPECT_TRUE(r.itens.itens.empty());
    EXPECT_EQ(r.somados.total, 0);

    EXPECT_THROW(lido(1, QStringLiteral("<raiz><item><dia>2024-ab-01</dia></item></raiz>")), ErroXml);
}

} // namespace leituraDeclaradaTeste
