#include "office/TabelasTributos.h"

#include "data/UDados.h"
#include "platform/db/Field.h"
#include "platform/ui/ModuleRegistry.h"

#include <QComboBox>
#include <QStyledItemDelegate>

namespace kx::office {

namespace {

using kx::registers::TabelaCodigo;

const QString Moeda = QStringLiteral("###,###,###0.00");

// The regime column is chosen from its list; the cell keeps the letter.
class RegimeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(parent);
        c->addItems(regimesTributarios());
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *c = static_cast<QComboBox *>(editor);
        const QString letra = index.data(Qt::EditRole).toString().trimmed().left(1);
        for (int i = 0; i < c->count(); ++i)
            if (!letra.isEmpty() && c->itemText(i).startsWith(letra))
                c->setCurrentIndex(i);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentText().left(1), Qt::EditRole);
    }
};

TabelaCodigo crdarf()
{
    TabelaCodigo t;
    t.objeto = QStringLiteral("TF_CRDARF");
    t.titulo = QStringLiteral("Tabela de Código de Recolhimento DARF");
    t.dataset = [] { return DM->TS_CRDarf; };
    t.colunas = {{QStringLiteral("COD_DARF"), QStringLiteral("C.DARF")},
                 {QStringLiteral("COD_TRIB"), QStringLiteral("COD_TRIB")},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")},
                 {QStringLiteral("AL_COM"), QStringLiteral("AL_COM")},
                 {QStringLiteral("AL_SER"), QStringLiteral("AL_SER")},
                 {QStringLiteral("DVC"), QStringLiteral("Dia Venc.")},
                 {QStringLiteral("FJ"), QStringLiteral("FJ")}};
    t.selecao = QStringLiteral("select * from T_CRDARF\nORDER BY cod_darf");
    return t;
}

TabelaCodigo lp()
{
    TabelaCodigo t;
    t.objeto = QStringLiteral("TF_LP");
    t.titulo = QStringLiteral("Tabela de Código de Recolhimento LUCRO PRESUMIDO");
    t.dataset = [] { return DM->TS_Lp; };
    // The DARF code is part of the key: shown, so that a new row can be saved.
    t.colunas = {{QStringLiteral("COD_LP"), QStringLiteral("COD_LP")},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")},
                 {QStringLiteral("ALBC"), QStringLiteral("ALBC_IRPJ")},
                 {QStringLiteral("ALBC_CSLL"), QStringLiteral("ALBC_CSLL")},
                 {QStringLiteral("COD_DARF"), QStringLiteral("COD_DARF")}};
    t.selecao = QStringLiteral("select * from T_LP\nORDER BY cod_darf");
    t.fechaComTag0 = true;
    return t;
}

TabelaCodigo icms()
{
    TabelaCodigo t;
    t.objeto = QStringLiteral("TF_ICMS");
    t.titulo = QStringLiteral("Tabela Progressiva de ICMS por Estimativa");
    t.dataset = [] { return DM->TS_Icms; };
    t.colunas = {{QStringLiteral("PERIODOI"), QStringLiteral("PERIODOI")}, {QStringLiteral("PERIODOF"), QStringLiteral("PERIODOF")},
                 {QStringLiteral("ICM_IPI"), QStringLiteral("ICM_IPI")},   {QStringLiteral("RI"), QStringLiteral("RI")},
                 {QStringLiteral("RS"), QStringLiteral("RS")},             {QStringLiteral("FAIXA"), QStringLiteral("FAIXA")},
                 {QStringLiteral("AL"), QStringLiteral("AL")},             {QStringLiteral("RECM"), QStringLiteral("REC.MíNIMO")}};
    t.selecao = QStringLiteral("select * from T_ICMS\nORDER BY icm_ipi,periodoi,faixa");
    t.formatos = {{QStringLiteral("RI"), Moeda}, {QStringLiteral("RS"), Moeda}, {QStringLiteral("AL"), Moeda},
                  {QStringLiteral("RECM"), Moeda}};
    t.fechaComTag0 = true;
    return t;
}

TabelaCodigo grcs()
{
    TabelaCodigo t;
    t.objeto = QStringLiteral("TF_GRCS");
    t.titulo = QStringLiteral("Tabela Progressiva de Contribuição Sindical - GRCS");
    t.dataset = [] { return DM->TS_GRCS; };
    t.colunas = {{QStringLiteral("PERIODOI"), QStringLiteral("PERIODOI")}, {QStringLiteral("PERIODOF"), QStringLiteral("PERIODOF")},
                 {QStringLiteral("FAIXA"), QStringLiteral("FAIXA")},       {QStringLiteral("RI"), QStringLiteral("RI")},
                 {QStringLiteral("RS"), QStringLiteral("RS")},             {QStringLiteral("AL"), QStringLiteral("AL")},
                 {QStringLiteral("ADIC"), QStringLiteral("Parc.Adicionar")}};
    t.selecao = QStringLiteral("select * from T_GRCS\nORDER BY periodoi,faixa");
    t.mascaras = {{QStringLiteral("PERIODOI"), QStringLiteral("!99/99/0000;1;")},
                  {QStringLiteral("PERIODOF"), QStringLiteral("!99/99/0000;1;")}};
    t.formatos = {{QStringLiteral("RI"), Moeda}, {QStringLiteral("RS"), Moeda}, {QStringLiteral("AL"), Moeda},
                  {QStringLiteral("ADIC"), Moeda}};
    t.fechaComTag0 = true;
    return t;
}

} // namespace

const QStringList &regimesTributarios()
{
    static const QStringList r{QStringLiteral("Nenhum"),         QStringLiteral("Simples Federal"),
                               QStringLiteral("Presumido"),      QStringLiteral("Real"),
                               QStringLiteral("X (Presumido e Real)"), QStringLiteral("Condomínio"),
                               QStringLiteral("Y Simples Nacional")};
    return r;
}

TTF_CRDARF::TTF_CRDARF(QWidget *parent)
    : kx::registers::TabelaCodigoForm(crdarf(), parent)
{
}

void TTF_CRDARF::FormShow()
{
    kx::registers::TabelaCodigoForm::FormShow();
    Dataset *ds = tabela();
    // every code at once
    ds->last();
    ds->first();
    const int coluna = DBGrid1->datasetModel()->columnOfField(QStringLiteral("COD_TRIB"));
    if (coluna >= 0)
        DBGrid1->setItemDelegateForColumn(coluna, new RegimeDelegate(DBGrid1));
}

TTF_LP::TTF_LP(QWidget *parent)
    : kx::registers::TabelaCodigoForm(lp(), parent)
{
}

TTF_ICMS::TTF_ICMS(QWidget *parent)
    : kx::registers::TabelaCodigoForm(icms(), parent)
{
}

TTF_GRCS::TTF_GRCS(QWidget *parent)
    : kx::registers::TabelaCodigoForm(grcs(), parent)
{
}

void registraTabelasTributos()
{
    using kx::ui::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TTF_CRDARF"), &kx::ui::abreFormulario<TTF_CRDARF>);
    ModuleRegistry::registra(QStringLiteral("TTF_LP"), &kx::ui::abreFormulario<TTF_LP>);
    ModuleRegistry::registra(QStringLiteral("TTF_ICMS"), &kx::ui::abreFormulario<TTF_ICMS>);
    ModuleRegistry::registra(QStringLiteral("TTF_GRCS"), &kx::ui::abreFormulario<TTF_GRCS>);
}

} // namespace kx::office
