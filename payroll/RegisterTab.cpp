#include "payroll/RegisterTab.h"

#include "common/DateRoutines.h"
#include "common/DocumentValidation.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "payroll/PersonnelRecords.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::ModuleRegistry;

namespace kx::payroll {

namespace {

using ItensAbaRegistro = QList<QPair<QString, QString>>;

const ItensAbaRegistro SimNaoAbaRegistro = {{QStringLiteral("S"), QStringLiteral("Sim")}, {QStringLiteral("N"), QStringLiteral("Não")}};

ItensAbaRegistro estados()
{
    ItensAbaRegistro r;
    for (const char *uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        r.append({QLatin1String(uf), QLatin1String(uf)});
    return r;
}

ItensAbaRegistro itens(std::initializer_list<std::pair<const char *, const char *>> lista)
{
    ItensAbaRegistro r;
    for (const auto &[valor, legenda] : lista)
        r.append({QString::fromUtf8(valor), QString::fromUtf8(legenda)});
    return r;
}

// The rows of a code table as "code - description" items.
ItensAbaRegistro itensTabela(TDM &dm, const char *sql)
{
    ItensAbaRegistro r;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QLatin1String(sql));
    for (q.open(); !q.eof(); q.next()) {
        const QString cod = q.value(0).toString().trimmed();
        QString legenda = cod;
        const QString desc = q.value(1).toString().trimmed();
        if (!desc.isEmpty())
            legenda += QStringLiteral(" - ") + desc;
        r.append({cod, legenda.left(80)});
    }
    return r;
}

QString textoCampo(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

bool emEdicao(Dataset *ds)
{
    return ds->state() == Dataset::State::Insert || ds->state() == Dataset::State::Edit;
}

const char *const ColunasDia[7] = {"LETRA", "LETRA2", "LETRA3", "LETRA4", "LETRA5", "LETRA6", "LETRA7"};

// The lookup boxes and the tables they list, in the order the save checks them.
struct Consulta
{
    const char *coluna;
    const char *sql;
};
const Consulta Consultas[] = {
    {"CODA", "select COD_CODA, DESCRICAO from T_CODA order by COD_CODA"},
    {"VINCULO", "select COD_VINC, DESCRICAO from T_VINC order by COD_VINC"},
    {"CAT", "select COD_CAT, DESCRICAO from T_CAT order by COD_CAT"},
    {"CODNAC", "select COD_NAC, DESCRICAO from T_NAC order by COD_NAC"},
    {"GI", "select COD_GRI, DESCRICAO from T_GRI order by COD_GRI"},
    {"RACA", "select COD_RACA, DESCRICAO from T_RACA order by COD_RACA"},
    {"AGNO", "select COD_OCOR, DESCRICAO from T_OCOR order by COD_OCOR"},
    {"CAUSA", "select COD_CAF, DESCRICAO from T_CAF order by COD_CAF"},
    {"CDSIND", "select CDSIND, NOMESIND from O_SIND order by CDSIND"},
};

} // namespace

AbaCadastro::AbaCadastro(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , cadastro(dm)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("AbaCadastro"));
    auto *raiz = new QVBoxLayout(this);
    auto *colunas = new QHBoxLayout;
    raiz->addLayout(colunas);
    auto *c1 = new QVBoxLayout, *c2 = new QVBoxLayout, *c3 = new QVBoxLayout;
    colunas->addLayout(c1, 1);
    colunas->addLayout(c2, 1);
    colunas->addLayout(c3, 1);
    using C = CampoFicha;

    c1->addWidget(grupo(this, QStringLiteral(" Identificação "),
                        {{QStringLiteral("MAT"), QStringLiteral("Matrícula :"), C::Texto, {}, 5},
                         {QStringLiteral("EMPREGADO"), QStringLiteral("Nome do Funcionário :"), C::Texto, {}, 70},
                         {QStringLiteral("DAT_NAS"), QStringLiteral("Data Nascimento :"), C::Data},
                         {QStringLiteral("ADMISSAO"), QStringLiteral("Data Admissão:"), C::Data},
                         {QStringLiteral("SEXO"), QStringLiteral(" Sexo "), C::Escolha,
                          itens({{"1", "Masculino"}, {"2", "Feminino"}})},
                         {QStringLiteral("CIVIL"), QStringLiteral("Est.Civil:"), C::Escolha,
                          itens({{"Casada", "Casada"}, {"Casado", "Casado"}, {"Divorciada", "Divorciada"},
                                 {"Divorciado", "Divorciado"}, {"Solteira", "Solteira"}, {"Solteiro", "Solteiro"},
                                 {"Viuva", "Viuva"}, {"Viuvo", "Viuvo"}})},
                         {QStringLiteral("MAE"), QStringLiteral("Nome Mãe :"), C::Texto, {}, 52},
                         {QStringLiteral("PAI"), QStringLiteral("Nome Pai :"), C::Texto, {}, 50},
                         {QStringLiteral("CONJUGE"), QStringLiteral("Conjuge :"), C::Texto, {}, 50},
                         {QStringLiteral("NATURALI"), QStringLiteral("Naturalidade :"), C::Texto, {}, 20},
                         {QStringLiteral("UFNAT"), QStringLiteral("UF:"), C::Escolha, estados()},
                         {QStringLiteral("CODNAC"), QStringLiteral("Nacionalidade :"), C::Escolha},
                         {QStringLiteral("GI"), QStringLiteral("Grau de Instrução :"), C::Escolha},
                         {QStringLiteral("RACA"), QStringLiteral("Raça / Cor :"), C::Escolha},
                         {QStringLiteral("DFISICO"), QStringLiteral("Defic.Físico?"), C::Escolha,
                          itens({{"1", "Sim"}, {"2", "Não"}})},
                         {QStringLiteral("ATIVO"), QStringLiteral("Ativo ?"), C::Escolha, SimNaoAbaRegistro}}));
    c1->addWidget(grupo(this, QStringLiteral(" Endereço "),
                        {{QStringLiteral("ENDERECO"), QStringLiteral("Endereço :"), C::Texto, {}, 50},
                         {QStringLiteral("NUMERO"), QStringLiteral("Nº:"), C::Texto, {}, 6},
                         {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento:"), C::Texto, {}, 30},
                         {QStringLiteral("BAIRRO"), QStringLiteral("Bairro:"), C::Texto, {}, 20},
                         {QStringLiteral("CIDADE"), QStringLiteral("Cidade :"), C::Texto, {}, 20},
                         {QStringLiteral("UF"), QStringLiteral("UF:"), C::Escolha, estados()},
                         {QStringLiteral("CEP"), QStringLiteral("CEP:"), C::Texto, {}, 11},
                         {QStringLiteral("FONE"), QStringLiteral("Telefone:"), C::Texto, {}, 29},
                         {QStringLiteral("EMAIL"), QStringLiteral("E-mail :"), C::Texto, {}, 50}}));

    c2->addWidget(grupo(this, QStringLiteral(" Documentos "),
                        {{QStringLiteral("CPF"), QStringLiteral("CPF :"), C::Mascarado, {}, 14,
                          QStringLiteral("000.000.000-00;1;_")},
                         {QStringLiteral("PIS"), QStringLiteral("PIS :"), C::Mascarado, {}, 14,
                          QStringLiteral("000.00000.00-0;1;_")},
                         {QStringLiteral("PIS_CADASTRO"), QStringLiteral("Emissão :"), C::Data},
                         {QStringLiteral("CI"), QStringLiteral("Identidade:"), C::Texto, {}, 13},
                         {QStringLiteral("CI_EMISSAO"), QStringLiteral("Emissão:"), C::Data},
                         {QStringLiteral("CI_UF"), QStringLiteral("UF :"), C::Escolha, estados()},
                         {QStringLiteral("CI_EMISSOR"), QStringLiteral("O.Emissor:"), C::Texto, {}, 10},
                         {QStringLiteral("NCTPS"), QStringLiteral("Nº CTPS :"), C::Texto, {}, 8},
                         {QStringLiteral("SCTPS"), QStringLiteral("Série :"), C::Texto, {}, 7},
                         {QStringLiteral("ECTPS"), QStringLiteral("UF :"), C::Escolha, estados()},
                         {QStringLiteral("DCTPS"), QStringLiteral("Emissão:"), C::Data},
                         {QStringLiteral("TITULO"), QStringLiteral("Tit. Eleitor :"), C::Texto, {}, 20},
                         {QStringLiteral("TITULO_ZONA"), QStringLiteral("Zona :"), C::Texto, {}, 3},
                         {QStringLiteral("TITULO_SECAO"), QStringLiteral("Seção :"), C::Texto, {}, 4},
                         {QStringLiteral("TITULO_CIDADE"), QStringLiteral("Cidade :"), C::Texto, {}, 30},
                         {QStringLiteral("TITULO_EMISSAO"), QStringLiteral("Emissão :"), C::Data},
                         {QStringLiteral("CRESERVISTA"), QStringLiteral("Certif. Reservista :"), C::Texto, {}, 30},
                         {QStringLiteral("CNH"), QStringLiteral("CNH :"), C::Texto, {}, 25},
                         {QStringLiteral("TIPO_CERTIDAO"), QStringLiteral("Tipo de Certidão :"), C::Escolha,
                          itens({{"Casamento", "Casamento"}, {"Nascimento", "Nascimento"}, {"Obito", "Obito"}})},
                         {QStringLiteral("CERT_EMISSAO"), QStringLiteral("Data Emissão :"), C::Data},
                         {QStringLiteral("TERMO"), QStringLiteral("Termo :"), C::Texto, {}, 6},
                         {QStringLiteral("LIVRO"), QStringLiteral("Livro :"), C::Texto, {}, 6},
                         {QStringLiteral("FOLHA"), QStringLiteral("Folha:"), C::Texto, {}, 6},
                         {QStringLiteral("CARTORIO"), QStringLiteral("Cartório :"), C::Texto, {}, 20},
                         {QStringLiteral("CERT_UF"), QStringLiteral("UF:"), C::Escolha, estados()},
                         {QStringLiteral("CERT_MUN"), QStringLiteral("Municipio:"), C::Texto, {}, 25},
                         {QStringLiteral("PIS_BANCO"), QStringLiteral("Banco(999 Descrição :"), C::Texto, {}, 20},
                         {QStringLiteral("PIS_AGENCIA"), QStringLiteral("Ag(9999)"), C::Texto, {}, 4},
                         {QStringLiteral("TPCONTA"), QStringLiteral("Tipo de Conta"), C::Escolha,
                          itens({{"0", "Conta Corrente"}, {"1", "Poupança"}})},
                         {QStringLiteral("KORDEX"), QStringLiteral("Nº Conta (9999...-9)"), C::Texto, {}, 12}}));
    Panel59 = new QLabel(
        QStringLiteral("CTPS Digital: o número é formado pelos 7 primeiros dígitos do CPF e a série pelos 4 "
                       "restantes; a UF é a do trabalhador ou da empresa e a data de emissão o dia do "
                       "atendimento."),
        this);
    Panel59->setObjectName(QStringLiteral("Panel59"));
    Panel59->setWordWrap(true);
    Panel59->hide();
    c2->addWidget(Panel59);

    // Contract: the searches beside the code boxes.
    auto *contrato = new QGroupBox(QStringLiteral(" Contrato "), this);
    auto *lc = new QVBoxLayout(contrato);
    auto busca = [&](QLineEdit *edit, const char *nome, const QString &rotulo, QLabel *&mostra, QPushButton *&botao,
                     const char *nomeBotao) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(new QLabel(rotulo, contrato));
        mostra = new QLabel(contrato);
        linha->addWidget(mostra, 1);
        edit->setObjectName(QLatin1String(nome));
        linha->addWidget(edit);
        botao = new QPushButton(QStringLiteral("..."), contrato);
        botao->setObjectName(QLatin1String(nomeBotao));
        botao->setMaximumWidth(30);
        linha->addWidget(botao);
        lc->addLayout(linha);
    };
    edtPesCargo = new QLineEdit(contrato);
    edtPesCargo->setToolTip(QStringLiteral("Digite o qualquer parte do Cargo"));
    busca(edtPesCargo, "edtPesCargo", QStringLiteral("Cargo :"), lblCargo, btnCargo, "btnCargo");
    edtPesFuncao = new QLineEdit(contrato);
    busca(edtPesFuncao, "edtPesFuncao", QStringLiteral("Função :"), lblFuncao, btnFuncao, "btnFuncao");
    edtPesCbo = new kx::ui::MaskedEdit(contrato);
    busca(edtPesCbo, "edtPesCbo", QStringLiteral("CBO :"), lblCbo, btnCbo, "btnCbo");
    lc->addWidget(grupo(contrato, QString(),
                        {{QStringLiteral("CODA"), QStringLiteral("Cód.Admissão :"), C::Escolha},
                         {QStringLiteral("VINCULO"), QStringLiteral("Vínculo :"), C::Escolha},
                         {QStringLiteral("CAT"), QStringLiteral("Categoria :"), C::Escolha},
                         {QStringLiteral("AGNO"), QStringLiteral("Ocorrência(Ag.Nocivo) :"), C::Escolha},
                         {QStringLiteral("TIPO_CONTR"), QStringLiteral(" Tipo de Contrato"), C::Escolha,
                          itens({{"1", "1. Contrato de trabalho por prazo indeterminado "},
                                 {"2", "2. Contrato de trabalho por prazo determinado c/ cláusula assecuratória "
                                       "direito recíproco rescisão antecipada "},
                                 {"3", "3. Contrato de trabalho por prazo determinado s/ cláusula assecuratória "
                                       "direito recíproco rescisão antecipada"},
                                 {"4", "4. Contrato de trabalho Intermitente (Sem dia e horário fixo de trabalho)"}})},
                         {QStringLiteral("CODCONV_INTERM"), QStringLiteral("Código de convocação Contr.Interm.:"),
                          C::Texto, {}, 9},
                         {QStringLiteral("DTFIM_INTERM"), QStringLiteral("Data de término do trabalho intermitente:"),
                          C::Data},
                         {QStringLiteral("EXP1"), QStringLiteral("Dias Contrato:"), C::Inteiro},
                         {QStringLiteral("EXP2"), QStringLiteral("Prorrogação:"), C::Inteiro},
                         {QStringLiteral("SB"), QStringLiteral("Salário Admissional:"), C::Numero},
                         {QStringLiteral("COD_SALARIO"), QStringLiteral(" Salário por "), C::Escolha,
                          itens({{"M", "Mês"}, {"H", "Hora"}})},
                         {QStringLiteral("QTD_SAL"), QStringLiteral("Horas Trab. mês:"), C::Numero},
                         {QStringLiteral("CAL_INSS_DIF"), QStringLiteral("Calcula INSS diferenciado? Base:"), C::Marca},
                         {QStringLiteral("VAL_INSS_DIF"), QStringLiteral("(Só marcar se Base for diferente da Movimentação)"),
                          C::Numero},
                         {QStringLiteral("VALET"),
                          QStringLiteral("Indicador de Contribuição Substituída (Só p/ Class.Trib.= 03)"), C::Escolha,
                          itens({{"1", "1-Contribuição Substituída Integralmente"},
                                 {"2", "2-Contribuição não substituída"},
                                 {"3", "3-Contrib.não substituída concomitante c/contrib.substituída"}})},
                         {QStringLiteral("CODLOTACAO"), QStringLiteral("Estab.Obra:"), C::Escolha},
                         {QStringLiteral("CCTPS"), QStringLiteral("Matrícula no E-Social(vindo de outro Programa) :"),
                          C::Texto, {}, 30},
                         {QStringLiteral("RECIBO_ESOCIAL"), QStringLiteral("Recibo eSocial(S-2190-Admissão):"), C::Texto,
                          {}, 30},
                         {QStringLiteral("IDEPE"), QStringLiteral("Informa Matricula E-social(1200) p/ Pró-Labore/Aut."),
                          C::Marca},
                         {QStringLiteral("AUTO_MATRICULA"), QStringLiteral("Matricula ?"), C::Marca},
                         {QStringLiteral("AUTO_INFOCOMPLCONT"), QStringLiteral("infoComplCont?"), C::Marca}}));
    auto *custo = new QHBoxLayout;
    lblCCusto = new QLabel(QStringLiteral("Centro Custo :"), contrato);
    cmbCCusto = new QComboBox(contrato);
    cmbCCusto->setObjectName(QStringLiteral("cmbCCusto"));
    cmbCCusto->setEditable(true);
    cmbCCusto->setToolTip(QStringLiteral("Campo opcional, é necessário para emitir PPP"));
    lblSetor = new QLabel(QStringLiteral("Setor(C.Custo):"), contrato);
    btnCCusto = new QPushButton(QStringLiteral("..."), contrato);
    btnCCusto->setObjectName(QStringLiteral("btnCCusto"));
    btnCCusto->setMaximumWidth(30);
    for (QWidget *w : {static_cast<QWidget *>(lblCCusto), static_cast<QWidget *>(lblSetor),
                       static_cast<QWidget *>(cmbCCusto), static_cast<QWidget *>(btnCCusto)})
        custo->addWidget(w);
    lc->addLayout(custo);
    c3->addWidget(contrato);

    auto *sindicato = grupo(this, QStringLiteral(" Sindicato "),
                            {{QStringLiteral("CDSIND"), QStringLiteral("Sindicato:"), C::Escolha},
                             {QStringLiteral("SINDICALIZADO"), QStringLiteral("Sindicalizado?"), C::Marca},
                             {QStringLiteral("ISIND"), QStringLiteral("Já rec.1 dia Sind.Ano?"), C::Marca},
                             {QStringLiteral("MSIND"), QStringLiteral("Usa Piso Sindicato? "), C::Escolha, SimNaoAbaRegistro}});
    c3->addWidget(sindicato);
    gbSind = new QGroupBox(this);
    gbSind->setObjectName(QStringLiteral("gbSind"));
    auto *ls = new QVBoxLayout(gbSind);
    ls->addWidget(grupo(gbSind, QString(), {{QStringLiteral("CDPISO"), QStringLiteral("Piso :"), C::Escolha}}));
    Label76 = new QLabel(QStringLiteral("Descrição do Piso"), gbSind);
    Label76->setObjectName(QStringLiteral("Label76"));
    ls->addWidget(Label76);
    c3->addWidget(gbSind);

    // The week's schedule: a working-hour code per day and its two lines.
    auto *semana = new QGroupBox(QStringLiteral(" Horário "), this);
    auto *lh = new QGridLayout(semana);
    const char *dias[7] = {"Segunda:", "Terça:", "Quarta:", "Quinta:", "Sexta:", "Sábado:", "Domingo:"};
    const char *sufixos[7] = {"seg", "ter", "qua", "qui", "sex", "sab", "dom"};
    QList<CampoFicha> campoDia;
    for (int d = 0; d < 7; ++d)
        campoDia.append({QLatin1String(ColunasDia[d]), QString::fromUtf8(dias[d]), C::Escolha});
    auto *fichaDias = new QWidget(semana);
    auto *fd = new QFormLayout(fichaDias);
    fd->setContentsMargins(0, 0, 0, 0);
    m_fichas.append(new FichaCampos(fd, campoDia));
    lh->addWidget(fichaDias, 0, 0, 7, 1);
    for (int d = 0; d < 7; ++d) {
        lblJornada[d] = new QLabel(semana);
        lblJornada[d]->setObjectName(QStringLiteral("lbl_j") + QLatin1String(sufixos[d]));
        lblIntervalo[d] = new QLabel(semana);
        lblIntervalo[d]->setObjectName(QStringLiteral("lbl_i") + QLatin1String(sufixos[d]));
        lh->addWidget(lblJornada[d], d, 1);
        lh->addWidget(lblIntervalo[d], d, 2);
        auto *cb = qobject_cast<QComboBox *>(controle(QLatin1String(ColunasDia[d])));
        connect(cb, qOverload<int>(&QComboBox::activated), this, [this, d] { mostraHorario(d); });
    }
    btnHorarios = new QPushButton(QStringLiteral("Cadastrar Horários (S-1050)"), semana);
    btnHorarios->setObjectName(QStringLiteral("btnHorarios"));
    lh->addWidget(btnHorarios, 7, 0);
    lh->addWidget(grupo(semana, QString(),
                        {{QStringLiteral("TPJORNADA"), QStringLiteral("Tipo de Jornada"), C::Escolha,
                          itens({{"2", "2 - Jornada 12 x 36 (12 horas de trabalho seguidas de 36 horas "
                                       "ininterruptas de descanso)"},
                                 {"3", "3 - Jornada com horário diário fixo e folga variável"},
                                 {"4", "4 - Jornada com horário diário fixo e folga fixa (no domingo)"},
                                 {"5", "5 - Jornada com horário diário fixo e folga fixa (exceto no domingo)"},
                                 {"6", "6 - Jornada com horário diário fixo e folga fixa (em outro dia da semana), "
                                       "com folga adicional periódica no domingo"},
                                 {"7", "7 - Turno ininterrupto de revezamento"},
                                 {"9", "9 - Demais tipos de jornada"}})}}),
                  8, 0, 1, 3);
    c1->addWidget(semana);

    GroupBox10 = new QGroupBox(QStringLiteral(" Dados de Demissão "), this);
    GroupBox10->setObjectName(QStringLiteral("GroupBox10"));
    auto *ld = new QVBoxLayout(GroupBox10);
    ld->addWidget(grupo(GroupBox10, QString(),
                        {{QStringLiteral("CAUSA"), QStringLiteral("Código Causa Demissão"), C::Escolha},
                         {QStringLiteral("AVISO"), QStringLiteral(" Tipo de Aviso "), C::Escolha,
                          itens({{"I", "Indenizado pela Empresa"},
                                 {"T", "Trabalhado"},
                                 {" ", "Sem Aviso / Descontado Empregado"}})},
                         {QStringLiteral("DTAVISO"), QStringLiteral("Data Aviso:"), C::Data},
                         {QStringLiteral("DEMISSAO"), QStringLiteral("Demissão:"), C::Data},
                         {QStringLiteral("DIAS_AVISO"), QStringLiteral("Dias Aviso:"), C::Inteiro}}));
    c2->addWidget(GroupBox10);

    auto *obs = grupo(this, QString(), {{QStringLiteral("OBSERVACOES"), QStringLiteral("Obs:"), C::Memo}});
    c3->addWidget(obs);

    // The dependants' box.
    auto *dep = new QGroupBox(QStringLiteral(" Dependentes (IR e Salário Família) "), this);
    dep->setObjectName(QStringLiteral("GroupBoxDependentes"));
    auto *ldep = new QVBoxLayout(dep);
    PaginasRegistro::Legendas legendas;
    legendas.incluir = QStringLiteral("Incluir");
    legendas.alterar = QStringLiteral("Alterar");
    legendas.excluir = QStringLiteral("Excluir");
    legendas.salvar = QStringLiteral("Salvar");
    legendas.desistir = QStringLiteral("Cancelar");
    Dependentes = new PaginasRegistro(dep, dm.PS_Depe,
                                      {{QStringLiteral("NOME"), QStringLiteral("Nome")},
                                       {QStringLiteral("DT_NASC"), QStringLiteral("Data Nasc.")},
                                       {QStringLiteral("TIPODEP"), QStringLiteral("TD")},
                                       {QStringLiteral("CPF"), QStringLiteral("CPF")}},
                                      legendas);
    Dependentes->setObjectName(QStringLiteral("PageControl6"));
    Dependentes->usaFicha({{QStringLiteral("TIPODEP"), QStringLiteral("Código Dependente :"), C::Escolha},
                           {QStringLiteral("DT_NASC"), QStringLiteral("Data Nascimento :"), C::Data},
                           {QStringLiteral("CPF"), QStringLiteral("CPF:"), C::Mascarado, {}, 14,
                            QStringLiteral("000.000.000-00;1;_")},
                           {QStringLiteral("SEXO"), QStringLiteral(" Sexo "), C::Escolha,
                            itens({{"M", "Mas"}, {"F", "Fem"}})},
                           {QStringLiteral("NOME"), QStringLiteral("Nome :"), C::Texto, {}, 50},
                           {QStringLiteral("CARTORIO"), QStringLiteral("Cartório :"), C::Texto, {}, 20},
                           {QStringLiteral("REGISTRO"), QStringLiteral("Matrícula :"), C::Texto, {}, 6},
                           {QStringLiteral("LIVRO"), QStringLiteral("Livro :"), C::Texto, {}, 6},
                           {QStringLiteral("FOLHA"), QStringLiteral("Folha:"), C::Texto, {}, 6},
                           {QStringLiteral("LOCAL_REG"), QStringLiteral("Local Registro :"), C::Texto, {}, 25},
                           {QStringLiteral("DT_ENTREGA"), QStringLiteral("Data Entrega :"), C::Data},
                           {QStringLiteral("DT_BAIXA"), QStringLiteral("Data Baixa:"), C::Data}});
    // A dependant typed during a new registration takes the number typed.
    Dependentes->aoIncluir = [this] {
        m_dm.PS_Depe->setValue(QStringLiteral("MAT"), texto(QStringLiteral("MAT")).trimmed());
        Dependentes->ficha->defineItens(QStringLiteral("TIPODEP"),
                                        itensTabela(m_dm, "select COD_CDEPE, DESCRICAO from T_CDEPE order by 1"));
        Dependentes->ficha->controle(QStringLiteral("TIPODEP"))->setFocus();
    };
    Dependentes->aoAlterar = [this] {
        Dependentes->ficha->defineItens(QStringLiteral("TIPODEP"),
                                        itensTabela(m_dm, "select COD_CDEPE, DESCRICAO from T_CDEPE order by 1"));
        Dependentes->ficha->carrega(m_dm.PS_Depe);
        Dependentes->ficha->controle(QStringLiteral("TIPODEP"))->setFocus();
    };
    Dependentes->grava = [this] {
        Dependentes->ficha->grava(m_dm.PS_Depe);
        cadastro.salvaDependente();
    };
    ldep->addWidget(Dependentes);
    c2->addWidget(dep);

    // The buttons stand below the fields, where the tab places them, so
    // that they stay in view however far the fields scroll.
    Rodape = new QWidget(this);
    Rodape->setObjectName(QStringLiteral("Rodape"));
    auto *botoes = new QHBoxLayout(Rodape);
    botoes->setContentsMargins(0, 0, 0, 0);
    auto botao = [&](QPushButton *&b, const char *nome, const QString &legenda) {
        b = new QPushButton(legenda, Rodape);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
    };
    botao(btnEstagio, "btnEstagio", QStringLiteral("Informações de Estágio (E-Social)"));
    botoes->addStretch();
    botao(btnSalCad, "btnSalCad", QStringLiteral("&Salvar"));
    botao(btnDesCad, "btnDesCad", QStringLiteral("&Cancelar"));

    // Field exits and searches.
    aoSair(controle(QStringLiteral("MAT")), [this] { edt_matExit(); });
    aoSair(controle(QStringLiteral("CPF")), [this] { cpfExit(); });
    aoSair(controle(QStringLiteral("PIS")), [this] { pisExit(); });
    aoSair(edtPesCargo, [this] { edtPesCargoExit(); });
    aoSair(edtPesFuncao, [this] { edtPesFuncaoExit(); });
    aoEnter(edtPesCbo, [this] { edtPesCboEnter(); });
    connect(edtPesCbo, &QLineEdit::textEdited, this, [this](const QString &t) {
        // The mask follows the first character typed: digits are a code.
        if (t.trimmed().isEmpty() || !edtPesCbo->editMask().isEmpty())
            return;
        if (t.at(0).isDigit()) {
            edtPesCbo->setEditMask(QStringLiteral("9999-99;1;_"));
            edtPesCbo->setValue(t);
            edtPesCbo->setCursorPosition(1);
        }
    });
    auto *cat = qobject_cast<QComboBox *>(controle(QStringLiteral("CAT")));
    connect(cat, qOverload<int>(&QComboBox::activated), this, [this] { mostraCategoria(); });
    auto *msind = qobject_cast<QComboBox *>(controle(QStringLiteral("MSIND")));
    connect(msind, qOverload<int>(&QComboBox::activated), this, [this] { mostraPiso(); });
    auto *sind = qobject_cast<QComboBox *>(controle(QStringLiteral("CDSIND")));
    connect(sind, qOverload<int>(&QComboBox::activated), this, [this] { preenchePisos(); });
    auto *piso = qobject_cast<QComboBox *>(controle(QStringLiteral("CDPISO")));
    connect(piso, qOverload<int>(&QComboBox::activated), this, [this] { mostraPiso(); });
    QWidget *ctps = controle(QStringLiteral("NCTPS"));
    ctps->installEventFilter(this);
    aoSair(ctps, [this] { Panel59->hide(); });

    // Leaving the union or the lotation: the floors are those of the union
    // now chosen.
    for (const char *coluna : {"CDSIND", "CODLOTACAO"})
        aoSair(controle(QLatin1String(coluna)), [this] {
            const QString sindicato = texto(QStringLiteral("CDSIND")).trimmed();
            if (sindicato.isEmpty())
                return;
            kx::data::reabre(m_dm.OS_Piso,
                             {QStringLiteral("select * from O_PISO WHERE cdsind = :sind ORDER BY cdsind,cdpiso"),
                              {{QStringLiteral("sind"), sindicato}}});
            preenchePisos();
        });

    // "..." beside the code boxes: the code table in its normal mode, its
    // rows offered again on return.
    const struct
    {
        const char *coluna, *chave, *titulo;
    } tabelas[] = {{"CODA", "TTF_Coda", "Código de Admissão"}, {"VINCULO", "TTF_Vinc", "Vínculos"},
                   {"CAT", "TTF_Cat", "Categoria do Trabalhador(CAT)"}, {"CODNAC", "TTF_Nac", "Nacionalidade"},
                   {"GI", "TTF_Gri", "Grau de Instrução"}, {"RACA", "TTF_Raca", "Raça / Cor"},
                   {"AGNO", "TTF_Ocor", "Ocorrência (Agente Nocivo)"}};
    for (const auto &t : tabelas)
        for (FichaCampos *f : std::as_const(m_fichas)) {
            QPushButton *b = f->controle(QLatin1String(t.coluna)) ? f->botaoAoLado(QLatin1String(t.coluna)) : nullptr;
            if (!b)
                continue;
            const QString coluna = QLatin1String(t.coluna), chave = QLatin1String(t.chave),
                          titulo = QString::fromUtf8(t.titulo);
            connect(b, &QPushButton::clicked, this, [this, f, coluna, chave, titulo] {
                ModuleRegistry::abre(chave, titulo, this, 0);
                for (const Consulta &c : Consultas)
                    if (coluna == QLatin1String(c.coluna))
                        f->defineItens(coluna, itensTabela(m_dm, c.sql));
            });
        }

    connect(btnHorarios, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TTF_Horario"), QStringLiteral("Horários de Trabalho"), this, 0);
        preencheListas();
    });
    connect(btnCargo, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TPF_Cargo"), QStringLiteral("Cargos (S-1030)"), this, 1);
        copiaCargo();
    });
    connect(btnFuncao, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TPF_Funcao"), QStringLiteral("Funções"), this, 1);
        copiaFuncao();
    });
    connect(btnCbo, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TTF_Cbo"), QStringLiteral("CBO"), this, 1);
        atribuiCbo();
    });
    connect(btnCCusto, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TOF_CCusto"), QStringLiteral("Centro de Custo"), this, 1);
        preencheCentros();
        cmbCCusto->setFocus();
    });
}

QWidget *AbaCadastro::grupo(QWidget *pai, const QString &titulo, const QList<CampoFicha> &campos)
{
    QWidget *w = titulo.isEmpty() ? new QWidget(pai) : new QGroupBox(titulo, pai);
    auto *f = new QFormLayout(w);
    if (titulo.isEmpty())
        f->setContentsMargins(0, 0, 0, 0);
    m_fichas.append(new FichaCampos(f, campos));
    return w;
}

QWidget *AbaCadastro::controle(const QString &coluna) const
{
    for (FichaCampos *f : m_fichas)
        if (QWidget *w = f->controle(coluna))
            return w;
    return nullptr;
}

QString AbaCadastro::texto(const QString &coluna) const
{
    for (FichaCampos *f : m_fichas)
        if (f->controle(coluna))
            return f->texto(coluna);
    return {};
}

void AbaCadastro::defineTexto(const QString &coluna, const QString &t)
{
    for (FichaCampos *f : std::as_const(m_fichas))
        if (f->controle(coluna))
            f->defineTexto(coluna, t);
}

void AbaCadastro::preencheListas()
{
    auto define = [this](const QString &coluna, const ItensAbaRegistro &lista) {
        for (FichaCampos *f : std::as_const(m_fichas))
            if (f->controle(coluna))
                f->defineItens(coluna, lista);
    };
    for (const Consulta &c : Consultas)
        define(QLatin1String(c.coluna), itensTabela(m_dm, c.sql));
    const ItensAbaRegistro horarios = itensTabela(m_dm, "select LETRA, HENT || ' ' || HSAI from P_HORARIO order by LETRA");
    for (const char *coluna : ColunasDia)
        define(QLatin1String(coluna), horarios);

    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    const QVariant emp = m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    ItensAbaRegistro lotacoes;
    q.setSql(QStringLiteral("select CODLOTACAO from O_LOTACAO where COD_EMP = :emp order by CODLOTACAO"));
    q.setParams({{QStringLiteral("emp"), emp}});
    for (q.open(); !q.eof(); q.next())
        lotacoes.append({q.value(0).toString().trimmed(), q.value(0).toString().trimmed()});
    define(QStringLiteral("CODLOTACAO"), lotacoes);

    preencheCentros();
    preenchePisos();
}

void AbaCadastro::preenchePisos()
{
    ItensAbaRegistro pisos;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select CDPISO, DESCR from O_PISO where CDSIND = :sind order by CDSIND, CDPISO"));
    q.setParams({{QStringLiteral("sind"), texto(QStringLiteral("CDSIND"))}});
    for (q.open(); !q.eof(); q.next()) {
        const QString cod = q.value(0).toString().trimmed();
        pisos.append({cod, cod + QStringLiteral(" - ") + q.value(1).toString().trimmed()});
    }
    for (FichaCampos *f : std::as_const(m_fichas))
        if (f->controle(QStringLiteral("CDPISO")))
            f->defineItens(QStringLiteral("CDPISO"), pisos);
}

void AbaCadastro::preencheCentros()
{
    const QString atual = cmbCCusto->currentText();
    cmbCCusto->clear();
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select COD_CCUSTO from O_CCUSTO where COD_EMP = :emp order by COD_CCUSTO"));
    q.setParams({{QStringLiteral("emp"), m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"))}});
    for (q.open(); !q.eof(); q.next())
        cmbCCusto->addItem(q.value(0).toString().trimmed());
    cmbCCusto->setCurrentText(atual);
    const bool temCentros = cmbCCusto->count() > 0;
    for (QWidget *w : {static_cast<QWidget *>(lblCCusto), static_cast<QWidget *>(lblSetor),
                       static_cast<QWidget *>(cmbCCusto), static_cast<QWidget *>(btnCCusto)})
        w->setVisible(temCentros);
}

void AbaCadastro::carrega()
{
    Dataset *f = m_dm.PS_Folha;
    preencheListas();
    for (FichaCampos *ficha : std::as_const(m_fichas))
        ficha->carrega(f);
    preenchePisos(); // the floors of the employee's union
    defineTexto(QStringLiteral("CDPISO"), textoCampo(f, "CDPISO"));
    lblCargo->setText(textoCampo(f, "CARGO"));
    lblFuncao->setText(textoCampo(f, "FUNCAO"));
    lblCbo->setText(textoCampo(f, "CBO"));
    cmbCCusto->setCurrentText(textoCampo(f, "COD_CCUSTO"));
    edtPesCargo->clear();
    edtPesFuncao->clear();
    edtPesCbo->setEditMask(QString());
    edtPesCbo->clear();
    for (int d = 0; d < 7; ++d)
        mostraHorario(d);
    mostraCategoria();
    mostraPiso();
}

void AbaCadastro::grava()
{
    Dataset *f = linhaEmEdicao();
    for (FichaCampos *ficha : std::as_const(m_fichas))
        ficha->grava(f);
    // A cleared date is stored as null (the shared fields do so already) and
    // the CPF or PIS never keeps the mask's separators alone.
    for (const char *coluna : {"CPF", "PIS"})
        if (texto(QLatin1String(coluna)).remove(QRegularExpression(QStringLiteral("[^0-9]"))).isEmpty())
            f->setValue(QLatin1String(coluna), QVariant(QMetaType(QMetaType::QString)));
}

CadastroDigitado AbaCadastro::digitado() const
{
    auto escolhido = [this](const char *coluna) {
        const auto *cb = qobject_cast<const QComboBox *>(controle(QLatin1String(coluna)));
        return cb && cb->currentIndex() >= 0;
    };
    CadastroDigitado c;
    c.matricula = texto(QStringLiteral("MAT"));
    c.nome = texto(QStringLiteral("EMPREGADO"));
    c.nascimento = texto(QStringLiteral("DAT_NAS"));
    c.admissao = texto(QStringLiteral("ADMISSAO"));
    c.admissional = escolhido("CODA");
    c.vinculo = escolhido("VINCULO");
    c.categoria = escolhido("CAT");
    c.cbo = !lblCbo->text().trimmed().isEmpty() && cboExiste(m_dm, lblCbo->text());
    c.nacionalidade = escolhido("CODNAC");
    c.grauInstrucao = escolhido("GI");
    c.raca = escolhido("RACA");
    c.ocorrencia = escolhido("AGNO");
    c.sexo = escolhido("SEXO");
    c.tipoSalario = escolhido("COD_SALARIO");
    c.pis = texto(QStringLiteral("PIS"));
    c.demissao = texto(QStringLiteral("DEMISSAO"));
    return c;
}

QWidget *AbaCadastro::controleDe(CampoCadastro campo) const
{
    using C = CampoCadastro;
    switch (campo) {
    case C::Matricula:
        return controle(QStringLiteral("MAT"));
    case C::Nome:
        return controle(QStringLiteral("EMPREGADO"));
    case C::Nascimento:
        return controle(QStringLiteral("DAT_NAS"));
    case C::Admissao:
        return controle(QStringLiteral("ADMISSAO"));
    case C::Admissional:
        return controle(QStringLiteral("CODA"));
    case C::Vinculo:
        return controle(QStringLiteral("VINCULO"));
    case C::Categoria:
        return controle(QStringLiteral("CAT"));
    case C::Cbo:
        return edtPesCbo;
    case C::Nacionalidade:
        return controle(QStringLiteral("CODNAC"));
    case C::GrauInstrucao:
        return controle(QStringLiteral("GI"));
    case C::Raca:
        return controle(QStringLiteral("RACA"));
    case C::Ocorrencia:
        return controle(QStringLiteral("AGNO"));
    case C::Sexo:
        return controle(QStringLiteral("SEXO"));
    case C::TipoSalario:
        return controle(QStringLiteral("COD_SALARIO"));
    case C::Demissao:
        return controle(QStringLiteral("DEMISSAO"));
    case C::Nenhum:
        break;
    }
    return nullptr;
}

void AbaCadastro::mostraCampo(const QString &coluna, bool visivel)
{
    for (FichaCampos *f : std::as_const(m_fichas))
        if (f->controle(coluna))
            f->mostraLinha(coluna, visivel);
}

void AbaCadastro::mostraCategoria()
{
    mostraCampo(QStringLiteral("IDEPE"), contribuinteNaoEmpregado(texto(QStringLiteral("CAT"))));
}

void AbaCadastro::mostraPiso()
{
    gbSind->setVisible(texto(QStringLiteral("MSIND")) == QLatin1String("S"));
    const QString cdpiso = texto(QStringLiteral("CDPISO"));
    if (cdpiso.isEmpty()) {
        Label76->setText(QStringLiteral("Descrição do Piso"));
        return;
    }
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select CDPISO, DESCR, VALOR, TIPOPG from O_PISO where CDSIND = :sind and CDPISO = :piso"));
    q.setParams({{QStringLiteral("sind"), texto(QStringLiteral("CDSIND"))}, {QStringLiteral("piso"), cdpiso}});
    q.open();
    if (q.eof())
        return;
    Label76->setText(q.value(0).toString().trimmed() + QStringLiteral(" - ") + q.value(1).toString().trimmed() +
                     QStringLiteral(" - ") + q.value(2).toString() + QStringLiteral(" - ") +
                     q.value(3).toString().trimmed());
}

void AbaCadastro::mostraHorario(int dia)
{
    const QString letra = texto(QLatin1String(ColunasDia[dia]));
    lblJornada[dia]->clear();
    lblIntervalo[dia]->clear();
    if (letra.isEmpty())
        return;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select PERHORFLEXIVEL, HENT, HSAI, DURJORNADA, TPINTERV, IENT, ISAI, DURINTERV "
                            "from P_HORARIO where LETRA = :letra"));
    q.setParams({{QStringLiteral("letra"), letra}});
    q.open();
    if (q.eof())
        return;
    auto junta = [&q](int de) {
        QStringList partes;
        for (int i = de; i < de + 4; ++i)
            partes << q.value(i).toString().trimmed();
        return partes.join(QLatin1Char(' '));
    };
    lblJornada[dia]->setText(junta(0));
    lblIntervalo[dia]->setText(junta(4));
}

void AbaCadastro::edt_matExit()
{
    const QString mat = texto(QStringLiteral("MAT")).trimmed();
    const QString outro = outroComMatricula(m_dm, mat, texto(QStringLiteral("EMPREGADO")));
    if (!outro.isEmpty()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Já existe empregado com esta matrícula: ") + outro);
        controle(QStringLiteral("MAT"))->setFocus();
    }
    // The dependants' box follows the number typed; a dependant being typed
    // is left alone.
    Dataset *dep = m_dm.PS_Depe;
    if (dep->state() == Dataset::State::Insert || dep->state() == Dataset::State::Edit)
        return;
    cadastro.acompanhaMatricula(mat);
    Dependentes->listagem();
}

void AbaCadastro::cpfExit()
{
    const QString t = texto(QStringLiteral("CPF"));
    if (t.isEmpty())
        return;
    if (!ValidaCPF(QString(t).remove(QRegularExpression(QStringLiteral("[^0-9]"))))) {
        dialogs().message(MessageKind::Information, QStringLiteral("CPF Inválido."), QStringLiteral("Informação"));
        controle(QStringLiteral("CPF"))->setFocus();
    }
}

void AbaCadastro::pisExit()
{
    const QString t = texto(QStringLiteral("PIS"));
    if (t.isEmpty())
        return;
    if (!ValidaPIS(QString(t).remove(QRegularExpression(QStringLiteral("[^0-9]")))))
        controle(QStringLiteral("PIS"))->setFocus();
}

Dataset *AbaCadastro::linhaEmEdicao()
{
    Dataset *f = m_dm.PS_Folha;
    if (!emEdicao(f))
        f->edit();
    return f;
}

void AbaCadastro::copiaCargo()
{
    Dataset *cargo = m_dm.PS_Cargo;
    if (!cargo->isOpen() || !cargo->hasCurrentRow())
        return;
    Dataset *f = linhaEmEdicao();
    f->setValue(QStringLiteral("CARGO"), cargo->value(QStringLiteral("CARGO")));
    f->setValue(QStringLiteral("CBO"), cargo->value(QStringLiteral("CBO")));
    lblCargo->setText(textoCampo(f, "CARGO"));
    lblCbo->setText(textoCampo(f, "CBO"));
}

void AbaCadastro::copiaFuncao()
{
    Dataset *funcao = m_dm.PS_Funcao;
    if (!funcao->isOpen() || !funcao->hasCurrentRow())
        return;
    Dataset *f = linhaEmEdicao();
    f->setValue(QStringLiteral("FUNCAO"), funcao->value(QStringLiteral("FUNCAO")));
    lblFuncao->setText(textoCampo(f, "FUNCAO"));
}

void AbaCadastro::edtPesCargoExit()
{
    if (edtPesCargo->text().trimmed().isEmpty())
        return;
    if (!pesquisaCargo(m_dm, edtPesCargo->text()))
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    ModuleRegistry::abre(QStringLiteral("TPF_Cargo"), QStringLiteral("Cargos (S-1030)"), this, 1);
    copiaCargo();
}

void AbaCadastro::edtPesFuncaoExit()
{
    Dataset *f = m_dm.PS_Folha;
    if (edtPesFuncao->text().trimmed().isEmpty()) {
        if (!textoCampo(f, "FUNCAO").isEmpty() &&
            dialogs().confirm(QStringLiteral("Deseja deixar a função em branco(ou excluir a função) ?"))) {
            linhaEmEdicao()->setValue(QStringLiteral("FUNCAO"), QVariant(QMetaType(QMetaType::QString)));
            lblFuncao->clear();
        }
        return;
    }
    if (!pesquisaFuncao(m_dm, edtPesFuncao->text()))
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    ModuleRegistry::abre(QStringLiteral("TPF_Funcao"), QStringLiteral("Funções"), this, 1);
    copiaFuncao();
}

void AbaCadastro::edtPesCboEnter()
{
    const QString t = edtPesCbo->isBlank() ? QString() : edtPesCbo->editText().trimmed();
    if (t.isEmpty()) {
        controle(QStringLiteral("CODNAC"))->setFocus();
        return;
    }
    const int achados = pesquisaCbo(m_dm, t);
    if (achados == 0) {
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
        ModuleRegistry::abre(QStringLiteral("TTF_Cbo"), QStringLiteral("CBO"), this, 0);
    } else if (achados > 1) {
        m_dm.TS_Cbo->first();
        ModuleRegistry::abre(QStringLiteral("TTF_Cbo"), QStringLiteral("CBO"), this, 2);
    }
    atribuiCbo();
    edtPesCbo->setEditMask(QString());
    edtPesCbo->clear();
    edtPesCbo->setFocus();
}

void AbaCadastro::atribuiCbo()
{
    Dataset *cbo = m_dm.TS_Cbo;
    if (!cbo->isOpen() || !cbo->hasCurrentRow())
        return;
    const QString codigo = textoCampo(cbo, "COD_CBO");
    Dataset *f = linhaEmEdicao();
    f->setValue(QStringLiteral("CBO"), codigo);
    lblCbo->setText(codigo);
    atribuiCboAoCargo(m_dm, textoCampo(f, "CARGO"), codigo);
}

bool AbaCadastro::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == controle(QStringLiteral("NCTPS")) && event->type() == QEvent::MouseButtonPress)
        Panel59->show();
    return QWidget::eventFilter(watched, event);
}

// --- internship ---------------------------------------------------------------

AbaEstagio::AbaEstagio(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("AbaEstagio"));
    using C = CampoFicha;
    const QString cnpj = QStringLiteral("00.000.000/0000-00;1;_");
    auto *l = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    l->addLayout(form);
    auto secao = [](const char *coluna, const char *rotulo, C::Tipo tipo, int tamanho = 0) {
        return CampoFicha{QLatin1String(coluna), QString::fromUtf8(rotulo), tipo, {}, tamanho};
    };
    QList<CampoFicha> campos = {
        {QStringLiteral("INFOESTAGIARIO_NATESTAGIO"), QStringLiteral("Natureza do Estágio"), C::Escolha,
         itens({{"O", " O - Obrigatório"}, {"N", " N - Não Obrigatório"}})},
        {QStringLiteral("INFOESTAGIARIO_NIVESTAGIO"), QStringLiteral("Nível do Estágio"), C::Escolha,
         itens({{"1", " 1 - Fundamental"},
                {"2", " 2 - Médio"},
                {"3", " 3 - Formação Profissional"},
                {"4", " 4 - Superior"},
                {"8", " 8 - Especial"},
                {"9", " 9 - Mãe social. (Lei 7644, de 1987)"}})},
        secao("INFOESTAGIARIO_AREAATUACAO", "Área de atuação do estagiário :", C::Texto, 50),
        secao("INFOESTAGIARIO_NRAPOL", "Nr. Apólice de Seguro :", C::Texto, 30),
        secao("INFOESTAGIARIO_VLRBOLSA", "Valor da bolsa :", C::Numero),
        secao("INFOESTAGIARIO_DTPREVTERM", "Data prevista para o término do estágio :", C::Data),
        {QStringLiteral("INSTENSINO_CNPJINSTENSINO"), QStringLiteral("CNPJ da instituição de ensino :"), C::Mascarado,
         {}, 18, cnpj},
        secao("INSTENSINO_NMRAZAO", "Razão Social :", C::Texto, 100),
        secao("INSTENSINO_DSCLOGRAD", "Descrição do logradouro:", C::Texto, 100),
        secao("INSTENSINO_NRLOGRAD", "Número do logradouro:", C::Texto, 10),
        secao("INSTENSINO_BAIRRO", "Bairro :", C::Texto, 90),
        secao("INSTENSINO_CEP", "CEP :", C::Texto, 9),
        secao("INSTENSINO_CODMUNIC", "Código do Município:", C::Texto, 7),
        {QStringLiteral("INSTENSINO_UF"), QStringLiteral("UF:"), C::Escolha, estados()},
        {QStringLiteral("AGEINTEGRACAO_CNPJAGNTINTEG"), QStringLiteral("CNPJ do agente de integração :"),
         C::Mascarado, {}, 18, cnpj},
        secao("AGEINTEGRACAO_NMRAZAO", "Razão Social :", C::Texto, 100),
        secao("AGEINTEGRACAO_DSCLOGRAD", "Descrição do logradouro:", C::Texto, 100),
        secao("AGEINTEGRACAO_NRLOGRAD", "Número do logradouro:", C::Texto, 10),
        secao("AGEINTEGRACAO_BAIRRO", "Bairro :", C::Texto, 90),
        secao("AGEINTEGRACAO_CEP", "CEP :", C::Texto, 9),
        secao("AGEINTEGRACAO_CODMUNIC", "Código do Município:", C::Texto, 7),
        {QStringLiteral("AGEINTEGRACAO_UF"), QStringLiteral("UF:"), C::Escolha, estados()},
        {QStringLiteral("SUPERVISORESTAGIO_CPF"), QStringLiteral("CPF do responsável pela supervisão do estagiário :"),
         C::Mascarado, {}, 18, QStringLiteral("000.000.000-00;1;_")},
        secao("SUPERVISORESTAGIO_NMSUPERV", "Nome do Supervisor do Estágio :", C::Texto, 70),
    };
    ficha = new FichaCampos(form, campos);

    // The municipality lookups beside their code edits.
    auto municipio = [this](const char *coluna, QPushButton *&botao, QLabel *&rotulo) {
        botao = ficha->botaoAoLado(QLatin1String(coluna), &rotulo);
        connect(botao, &QPushButton::clicked, this, [this, coluna, rotulo] {
            ModuleRegistry::abre(QStringLiteral("TTF_Muni"), QStringLiteral("Municípios"), this, 0);
            Dataset *muni = m_dm.TS_Muni;
            if (!muni->isOpen() || !muni->hasCurrentRow())
                return;
            ficha->defineTexto(QLatin1String(coluna), textoCampo(muni, "COD_MUNIR"));
            rotulo->setText(textoCampo(muni, "CIDADE"));
        });
    };
    municipio("INSTENSINO_CODMUNIC", btnMuniEnsino, lblMuniEnsino);
    municipio("AGEINTEGRACAO_CODMUNIC", btnMuniAgente, lblMuniAgente);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFecEstagio"));
    l->addWidget(btnFechar, 0, Qt::AlignRight);
    l->addStretch();
}

void AbaEstagio::mostra()
{
    Dataset *f = m_dm.PS_Folha;
    if (f->isOpen() && (f->hasCurrentRow() || f->state() == Dataset::State::Insert))
        ficha->carrega(f);
    lblMuniEnsino->setText(nomeMunicipio(m_dm, ficha->texto(QStringLiteral("INSTENSINO_CODMUNIC"))));
    lblMuniAgente->setText(nomeMunicipio(m_dm, ficha->texto(QStringLiteral("AGEINTEGRACAO_CODMUNIC"))));
}

bool AbaEstagio::fecha()
{
    Dataset *f = m_dm.PS_Folha;
    if (!emEdicao(f))
        return true;
    try {
        ficha->grava(f);
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

} // namespace kx::payroll
